#pragma once
// `dunegrit --bench-startup`: the time from the launch of the process to the first drawn
// frame of the main menu, with the stages on the way, as one JSON line (seconds since the
// process started):
//   mainSeconds            main() is entered (the program and its libraries are loaded)
//   windowSeconds          the window and its drawing context are open
//   bootSeconds            the boot scene's services have started
//   splashFrameSeconds     the first frame of the splash is shown
//   menuBuiltSeconds       the menu scene, built behind the splash, is switched in
//   firstMenuFrameSeconds  the first frame of the main menu is shown
// It measures a returning player's start: a profile without the consent answer gets it first
// and the program starts again, so preparing the profile is not part of the time.

#include <string>

namespace dg {

struct LaunchOptions;

struct StartupReport {
  int uiVariant = 0;
  double mainSeconds = 0.0;
  double windowSeconds = 0.0;
  double bootSeconds = 0.0;
  double splashFrameSeconds = 0.0;
  double menuBuiltSeconds = 0.0;
  double firstMenuFrameSeconds = 0.0;
};

std::string startupJson(const StartupReport& report);

// Gives the profile of these options the consent answer of a returning player; whether it
// had to (the start is then to be measured again in a new process).
bool prepareReturningPlayer(const LaunchOptions& options);

}  // namespace dg
