#pragma once
// `dunegrit --headless --ride 1:1 [--autopilot | --bike-style touch] [--seconds S]`: loads the
// free-ride scene, rides it for S seconds of level time (the time the ride's clock and ad
// breaks count; an ad break stands it still) with a fixed frame step, and prints one JSON line:
// the seconds ridden, the pickups taken (coins and diamonds), the layouts taken whole, the
// layout in play at the end, the ad breaks seen, what the profile gained and the bike styles
// (the profile's bike or the touch-input bike ridden at the end, and the metres ridden on
// each). Like a player who has seen it before, it skips the introduction as soon as its skip
// button shows, and it presses the ad break's continue button as soon as it shows. With
// --autopilot the autopilot rides from pickup to pickup (the run controller's finish target)
// and its crashes, respawns and top speed are reported too; with --bike-style touch the ride
// is on the touch-input bike from the end of the introduction, with nobody at its controls.

#include <iosfwd>
#include <optional>
#include <string>

#include "launch/ProfileSnapshot.h"

namespace dg {

class Engine;
struct LaunchOptions;

struct FreeRideReport {
  bool setUp = false;
  double simulatedSeconds = 0.0;  // level time from the scene's opening
  float rideSeconds = 0.0f;       // the ride clock (from the end of the introduction)
  int pickups = 0;
  int diamonds = 0;
  int layoutsCompleted = 0;
  int layout = 0;  // the layout in play at the end
  int adBreaks = 0;
  ProfileGains gains;
  bool touchBikeAtEnd = false;
  float profileBikeMetres = 0.0f;
  float touchBikeMetres = 0.0f;
  struct PlayerRide {
    int crashes = 0;
    int respawns = 0;
    float maxSpeed = 0.0f;
  };
  std::optional<PlayerRide> playerRide;
};

class HeadlessFreeRide {
 public:
  static constexpr float kDefaultSeconds = 300.0f;

  explicit HeadlessFreeRide(Engine& engine) : engine_(engine) {}

  // Loads the free-ride scene; false (with the reason logged) when it refused to build. With
  // touchBike the ride is ridden on the touch-input bike from the moment it is under way.
  bool load(bool touchBike = false);
  // Steps the scene until the ride clock runs (the introduction skipped); false when the
  // set-up failed or the clock did not start within the time limit.
  bool runToRiding(float timeLimit = 60.0f);
  // Steps the scene until `seconds` of level time have passed.
  FreeRideReport run(float seconds);

 private:
  void step();
  void pressButtons();
  bool setUpDone() const;

  Engine& engine_;
};

std::string freeRideReportJson(const FreeRideReport& report);

int runHeadlessFreeRide(const LaunchOptions& options, std::ostream& out);

}  // namespace dg
