#pragma once
// The game in its window. After the boot scene it goes straight into a ride: the level chosen
// with --ride, else race level 1 (until the menus exist), with the start fly-over and the
// countdown in real time; R rides the level again. Three ways to run it:
//   play        real time, paced by the game's target frame rate, with sound, until the
//               window is closed; the boot scene's start-up screens (consent, daily rewards)
//               come first;
//   screenshot  (--screenshot FILE) the ride is stepped to GO without drawing, then --frames
//               frames are drawn at a fixed 1/60 s step and the last one is written as a PNG;
//   bench       (--bench-frames N) the autopilot rides from GO; after a warm-up, N frames are
//               drawn as fast as the machine can, each timed from the start of one to the
//               start of the next, and one JSON line reports the frame rate (with vsync off).
// --autopilot lets the autopilot ride in play and screenshot runs too.
//
// The steps are public so tests can open a window, start a ride and look at the picture.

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

  explicit WindowedGame(const LaunchOptions& options);
  ~WindowedGame();
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;

  // The whole run the options ask for; returns the process's exit status.
  int run(std::ostream& out, std::ostream& err);

  // Opens the window (sound only when playing) and the boot scene.
  bool open(std::string& error);
  // Loads the scene of the ride chosen (race level 1 by default; free ride for mode 1).
  bool startRide(std::string& error);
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
  bool playing() const { return !options_.screenshot && options_.benchFrames == 0; }
  int screenshot(std::ostream& err);
  int bench(std::ostream& out);

  LaunchOptions options_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<WindowedRunner> runner_;
  std::unique_ptr<HeadlessRide> ride_;
  std::unique_ptr<HeadlessFreeRide> freeRide_;
};

}  // namespace dg
