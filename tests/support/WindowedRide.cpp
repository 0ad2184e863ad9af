/*
 * Prepares the video driver and data folder, then opens the game and starts its ride.
 */
#include "support/WindowedRide.h"

#include <cstdlib>

#include "content/data/DataDirectory.h"

namespace dg::testing {

std::unique_ptr<WindowedGame> openWindowedRide(const std::filesystem::path& profileDir,
                                               std::optional<RideChoice> ride, std::string& error,
                                               bool touchButtons) {
  // The final 0 keeps a driver that the caller has already chosen.
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
  LaunchOptions options;
  options.profileDir = profileDir.string();
  options.screenshot = (profileDir / "unused.png").string();
  options.ride = ride;
  options.touchButtons = touchButtons;
  auto game = std::make_unique<WindowedGame>(options);
  // The ride starts only once the window is open; on failure the game is destroyed and error holds
  // the reason.
  if (!game->open(error) || !game->startRide(error)) return nullptr;
  return game;
}

}  // namespace dg::testing
