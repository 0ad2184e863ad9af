// Entry point: reads the command line and starts the requested run.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "content/BootScene.h"
#include "content/SceneRegistry.h"
#include "content/data/DataDirectory.h"
#include "launch/CommandLine.h"
#include "launch/HeadlessRide.h"
#include "launch/HeadlessSummary.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Engine.h"
#include "platform/store/ProfileStore.h"

namespace {

// The game in its window, or (with --screenshot) a fixed number of frames written as a PNG.
int runWindowed(const dg::LaunchOptions& options) {
  dg::Engine engine({options.seed, false});
  engine.setStore(dg::openProfileStore(options.profileDir, engine.log()));
  dg::registerGameScenes(engine.scenes());
  const bool screenshot = options.screenshot.has_value();
  dg::RunSettings settings;
  settings.sound = !screenshot;
  settings.pauseWhenUnfocused = !screenshot;
  dg::WindowedRunner runner(engine);
  std::string error;
  if (!runner.open(settings, error)) {
    std::cerr << "dunegrit: " << error << "\n";
    return 1;
  }
  if (!engine.scenes().loadScene(std::string(dg::kBootSceneName))) return 1;
  // A ride is set up as the headless ride sets it up, once the boot scene's services run.
  std::optional<dg::HeadlessRide> ride;
  if (options.ride) {
    runner.runFrames(2, 1.0f / 60.0f);
    if (!ride.emplace(engine).load(options.ride->mode, options.ride->level)) return 1;
  }
  if (!screenshot) {
    runner.run();
    return 0;
  }
  runner.runFrames(options.frames, 1.0f / 60.0f);
  if (!runner.saveScreenshot(*options.screenshot, error)) {
    std::cerr << "dunegrit: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  dg::DataDirectory::setBuiltInDefault(DG_DATA_DIR);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const dg::ParsedCommandLine parsed = dg::parseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "dunegrit: " << parsed.error << "\n\n" << dg::commandLineHelp();
    return 2;
  }
  const dg::LaunchOptions& options = parsed.options;
  if (options.help) {
    std::cout << dg::commandLineHelp();
    return 0;
  }
  if (options.screenshot || (!options.headless && !options.ride)) return runWindowed(options);
  if (options.ride) return dg::runHeadlessRide(options, std::cout);
  return dg::runHeadlessSummary(options, std::cout);
}
