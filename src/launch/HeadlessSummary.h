#pragma once
// `dunegrit --headless`: starts the game's services without window or sound, runs a few
// frames and prints one JSON line describing the profile (ProfileSnapshot: cash, gems,
// unlocked modes, the highest unlocked level of each mode, owned bikes and outfits).

#include <iosfwd>

namespace dg {

struct LaunchOptions;

int runHeadlessSummary(const LaunchOptions& options, std::ostream& out);

}  // namespace dg
