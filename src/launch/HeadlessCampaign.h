#pragma once
// `dunegrit --campaign MODE`: rides the levels of a race (2), knockout (3) or stunt (4)
// campaign in order, headless, from the profile's highest unlocked level of the mode, with the
// autopilot on the player's bike, as a player would: each ride runs until the results screen
// is done, a win presses NEXT (the campaign ends when the result panel has none: the last
// level), a loss presses RETRY (a ride that never ends is restarted from the pause panel),
// and an introduction seen before is skipped. One JSON line per ride (as --ride prints it,
// with "try"); a level lost three times in a row stops the campaign with a line that says so;
// the profile summary (as --headless prints it) comes last. Exit status 0 when every level
// was won, 3 when it stopped on a level, 1 when a ride could not be set up.

#include <iosfwd>

namespace dg {

struct LaunchOptions;

int runHeadlessCampaign(const LaunchOptions& options, std::ostream& out);

}  // namespace dg
