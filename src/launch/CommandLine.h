#pragma once
// The game's command line: what to run (window, headless summary, a headless ride, a
// screenshot, a frame-rate or start-up measurement) and the settings for it. parseCommandLine never
// exits or prints; it returns the options or the reason the arguments are wrong.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dg {

struct RideChoice {
  int mode = 0;   // mode number, 1 free ride .. 5 PVP
  int level = 0;  // 1-based
};

struct LaunchOptions {
  bool help = false;
  bool headless = false;
  bool autopilot = false;
  // Ride as on a touch screen: the riding buttons show from the start.
  bool touchButtons = false;
  // The free ride is ridden on the touch-input bike from its start (--bike-style touch), not
  // on the profile's bike.
  bool touchBike = false;
  std::optional<std::string> profileDir;
  // Where the analytics events are written (default: the user's state folder).
  std::optional<std::string> analyticsLog;
  std::optional<RideChoice> ride;      // the first --ride
  std::vector<RideChoice> laterRides;  // every further --ride, ridden in turn (headless only)
  // The window's ride is chosen on the main menu and ridden in the menu scene, as a player
  // who picked it there rides it (race, knockout and stunt levels).
  bool fromMenu = false;
  // The mode whose levels a headless campaign rides.
  std::optional<int> campaign;
  uint32_t seed = 1;
  std::optional<std::string> screenshot;
  int frames = 120;
  // Seconds of level time a headless ride lasts: the free ride's length, a race's time limit.
  std::optional<float> seconds;
  // Frames to time in the window, in the menu or after GO (0: no frame-rate measurement).
  int benchFrames = 0;
  // Forces the interface variant (1 or 2) instead of the one fixed for this installation.
  std::optional<int> uiVariant;
  // Measures the start-up to the first drawn frame of the main menu.
  bool benchStartup = false;
  // Nobody is at the window (a screenshot or a measuring run, set by --screenshot,
  // --bench-frames and --bench-startup): each ad card is closed by its own close button once
  // that button works.
  bool unattended = false;
};

struct ParsedCommandLine {
  LaunchOptions options;
  std::string error;  // empty when the arguments are valid
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
std::string commandLineHelp();

}  // namespace dg
