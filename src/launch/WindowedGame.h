#pragma once
// The game in its window. After the boot scene it opens the splash of the interface variant
// (--ui-variant forces one), which builds the main menu behind it; with --ride it goes
// straight into that ride instead, with the start fly-over and the countdown in real time
// (R rides the level again). The ways to run it:
//   play        real time, paced by the game's target frame rate, with sound, until the
//               window is closed; the boot scene's start-up screens (consent, daily rewards)
//               come first;
//   screenshot  (--screenshot FILE) the menu is reached in real time, or the ride is stepped
//               to GO without drawing; then --frames frames are drawn at a fixed 1/60 s step
//               and the last one is written as a PNG;
//   bench       (--bench-frames N) in the main menu, or with --ride from GO as the autopilot
//               rides; after a warm-up, N frames are drawn as fast as the machine can, each
//               timed from the start of one to the start of the next, and one JSON line
//               reports the frame rate (with vsync off);
//   start-up    (--bench-startup) one JSON line with the times of the start-up stages to the
//               first drawn frame of the main menu (StartupBench).
// The measurements and screenshots go on once the consent is answered (a daily prize screen,
// which waits for the player, is left behind with the boot scene); a new player's screenshot
// shows the consent panel itself.
// --autopilot lets the autopilot ride in play and screenshot runs too.
//
// The steps are public so tests can open a window, reach the menu or start a ride, press
// buttons and look at the picture.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "launch/CommandLine.h"

namespace dg {

class Engine;
class HeadlessFreeRide;
class HeadlessRide;
class WindowedRunner;

struct FrameRateReport {
  int frames = 0;
  int width = 0, height = 0;
  double framesPerSecond = 0.0;  // frames / total time
  double medianMs = 0.0, slowestTenthMs = 0.0, slowestMs = 0.0;
  // Mean time per frame spent stepping the game, waiting to show the frame before, and
  // issuing the drawing (WindowedRunner's FrameTimes).
  double stepMs = 0.0, presentMs = 0.0, drawMs = 0.0;
  int cameras = 0;
  long long triangles = 0;  // drawn in the last frame
  int drawCalls = 0;
};

std::string frameRateJson(const FrameRateReport& report);

class WindowedGame {
 public:
  static constexpr float kFixedFrameSeconds = 1.0f / 60.0f;

  // mainSeconds: when main() was entered, in seconds since the process started.
  explicit WindowedGame(const LaunchOptions& options, double mainSeconds = 0.0);
  ~WindowedGame();
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;

  // The whole run the options ask for; returns the process's exit status.
  int run(std::ostream& out, std::ostream& err);

  // Opens the window (sound only when playing) and the boot scene.
  bool open(std::string& error);
  // Loads the scene of the ride chosen (race level 1 by default; free ride for mode 1), or
  // with fromMenu opens the menu scene and plays the level there.
  bool startRide(std::string& error);
  // Whether the boot scene's consent panel has its answer and the interface variant is fixed.
  bool consentAnswered();
  // Opens the splash of the interface variant, which leads on to the main menu, once the
  // consent is answered (given before, it is found within a few frames).
  bool startMenu(std::string& error);
  // Runs frames in real time until the active scene is the one named; false when it is not in
  // within the time limit (a load that failed is in the log). The first frame's time counts
  // from lastFrameStart when given (the start of the frame before, on SDL's counter, seconds).
  bool runUntilScene(const std::string& name, double realSecondsLimit = 30.0,
                     std::optional<double> lastFrameStart = std::nullopt);
  // The name of the main menu scene of this run's interface variant.
  std::string menuSceneName() const;
  // Steps the ride to GO (a free ride: past its introduction) without drawing; false when
  // the set-up failed.
  bool skipToGo();
  // Puts the autopilot on the player's bike (before or after GO).
  void addAutopilot();
  FrameRateReport measureFrameRate(int frames);

  Engine& engine() { return *engine_; }
  WindowedRunner& runner() { return *runner_; }
  // The ride started by startRide(), to step it without drawing.
  HeadlessRide& ride() { return *ride_; }

 private:
  bool startRideFromMenu(const RideChoice& choice, std::string& error);
  bool playing() const {
    return !options_.screenshot && options_.benchFrames == 0 && !options_.benchStartup;
  }
  int screenshot(std::ostream& err);
  int bench(std::ostream& out);
  int benchStartup(std::ostream& out, std::ostream& err);
  int runMenu(std::ostream& out, std::ostream& err);

  LaunchOptions options_;
  double mainSeconds_ = 0.0;
  double windowSeconds_ = 0.0;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<WindowedRunner> runner_;
  std::unique_ptr<HeadlessRide> ride_;
  std::unique_ptr<HeadlessFreeRide> freeRide_;
};

}  // namespace dg
