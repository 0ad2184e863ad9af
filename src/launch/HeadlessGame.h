#pragma once
// The game started without window or sound, as every headless run starts it: an engine with
// the run's seed and profile folder, the game's scenes, and the boot scene whose services
// (the profile store first) have run their first frames. Null when the boot scene does not
// load (the reason is logged).

#include <memory>

namespace dg {

class Engine;
struct LaunchOptions;

std::unique_ptr<Engine> startHeadlessGame(const LaunchOptions& options);

}  // namespace dg
