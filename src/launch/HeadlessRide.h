#pragma once
// `dunegrit --headless --ride MODE:LEVEL`: loads the level scene for a race (2), knockout (3)
// or stunt (4) level, or the PVP race scene for a PVP level (5; against the opponent of
// Constants::OpponentIndex, which the command draws before each PVP ride as the lobby does)
// (a free ride, mode 1, goes to HeadlessFreeRide), and runs it to its end, or to --seconds of
// level time, with a fixed frame step, then prints one JSON line (each further --ride is
// ridden after it on the same engine and profile, one line each): mode, level, the computer
// riders' laps and finishing order, the player's place and time (once the scene has a
// player's bike), how the ride ended (RideEnd) and, for a ride that ended with a result
// (finished or knocked out), the result once the results screen is done with it: whether it
// was won, its stars, and what the profile gained (cash, gems, levels, anything unlocked); a
// PVP race adds which opponent it rode against, who won and the level the next race rides.
// HeadlessRide is the reusable part: tests, the race bench and the campaign drive it on an
// engine of their own. Headless time is simulated: the results' real-time waits cost frames,
// never wall-clock waiting.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "launch/ProfileSnapshot.h"
#include "platform/math/Vec3.h"

namespace dg {

class AIBIKES_CLASS;
class AIMovementScript;
class Engine;
class GameManager;
struct LaunchOptions;

// How a ride ended, with the words of the JSON line.
enum class RideEnd {
  PlayerFinished,  // "player-finished": the player crossed the finish, the ride completable
  KnockedOut,      // "knocked-out": the fourth hurdle hit of a knockout ride
  AiFinished,      // "ai-finished": every computer rider is home (the player is not riding)
  TimeLimit,       // "time-limit": none of these within the simulated time limit
  SetUpFailed,     // "set-up-failed": the run controller could not set the ride up (the
                   // error is logged); the command then exits with status 1
};
std::string_view rideEndText(RideEnd end);
std::ostream& operator<<(std::ostream& out, RideEnd end);

struct RideReport {
  struct Rider {
    std::string name;
    float laps = 0.0f;
    float maxLaps = 0.0f;
    // Race time when its laps were complete, or on a half-lap level when it passed the half
    // finish.
    std::optional<float> finishTime;
  };
  int mode = 0;
  int level = 0;
  std::vector<Rider> riders;
  std::vector<std::string> finishingOrder;
  std::optional<int> playerPlace;
  std::optional<float> playerTime;
  bool playerFinished = false;
  RideEnd ended = RideEnd::TimeLimit;
  double simulatedSeconds = 0.0;  // level time from the scene's opening to the end
  double raceSeconds = 0.0;       // from GO to the end
  int setPieces = 0;              // jump and flip ramps and loops the player's bike went through
  // With --autopilot: what happened to the player's bike.
  struct PlayerRide {
    int crashes = 0;
    int respawns = 0;
    float maxSpeed = 0.0f;  // the game's speed unit
  };
  std::optional<PlayerRide> playerRide;
  // The results screen's verdict and what the profile gained (levels: of the ride's mode).
  struct Result {
    bool won = false;
    int stars = 0;
    ProfileGains gains;
  };
  std::optional<Result> result;
  // A PVP race: the opponent's name, and the level the next race rides (from 1), once the
  // race has chosen it.
  std::optional<std::string> opponent;
  std::optional<int> nextPvpLevel;
};

class HeadlessRide {
 public:
  ~HeadlessRide();
  // Simulated seconds a ride may take before it is called off.
  static constexpr float kDefaultTimeLimit = 1200.0f;

  explicit HeadlessRide(Engine& engine);

  // Sets the mode and level and loads the level scene; false (with the reason logged) when
  // the mode has no level scene or the scene refused to build.
  bool load(int mode, int level);
  // Takes on the level scene the game itself has just loaded (a restart or the next level).
  void attach(int mode);
  // Steps the scene until GO (or a failed set-up); returns whether the race started.
  bool runToGo(float timeLimit = kDefaultTimeLimit);
  // Steps the scene until the ride ends or the time limit passes.
  RideReport run(float timeLimit = kDefaultTimeLimit);
  // After a ride that ended with a result: steps the scene until the results screen is done
  // (its panel shown, the gem bonus paid) and notes its verdict, with the gains since
  // `before`. Nothing for other ends.
  void runResults(RideReport& report, const ProfileSnapshot& before);

  // Someone rides the player's bike (the autopilot): the ride goes on after the computer
  // riders are home, until the player finishes or is knocked out.
  bool playerRides = false;
  // Presses an introduction's skip button as soon as it can be pressed, as a player who has
  // seen it before would.
  bool skipIntroductions = false;

 private:
  void step();
  void pressSkipButtons();
  // How the ride ended by now, or none while it goes on.
  std::optional<RideEnd> ending(const RideReport& report, double now, float timeLimit) const;
  bool rideSetUp() const;
  bool raceStarted() const;
  void noteFinishers(RideReport& report, float raceTime);
  void findHalfFinish(const GameManager& manager);
  bool riderHome(const AIMovementScript& driver) const;
  bool allRidersDone(const RideReport& report) const;
  std::span<const AIBIKES_CLASS> computerRiders() const;
  std::optional<std::string> opponentName() const;
  void runPvpResults(RideReport& report, const ProfileSnapshot& before);
  int currentLevel() const;
  void fillReport(RideReport& report) const;

  Engine& engine_;
  uint64_t finishListener_ = 0;
  int mode_ = 0;
  int level_ = 0;  // the level ridden, as the set-up found it
  bool setUpChecked_ = false;
  bool setUpFailed_ = false;
  bool playerFinished_ = false;
  std::optional<double> goTime_;
  // Found at the first look at the riders: on a half-lap level the first route point past the
  // half finish gate, the gate and the direction of the leg across it (index -1 otherwise).
  struct HalfFinish {
    int index = -1;
    Vec3 gate;
    Vec3 direction;
  };
  std::optional<HalfFinish> halfFinish_;
};

std::string rideReportJson(const RideReport& report);

// Draws the next PVP race's opponent from the engine's seeded source, as the lobby a player
// passes through before each race does.
void drawPvpOpponent(Engine& engine);

// Rides --ride and every later one in turn, one line each. Returns 1 when a level scene did not
// load (the rides after it are not ridden) or a ride's set-up failed, else 0.
int runHeadlessRide(const LaunchOptions& options, std::ostream& out);

}  // namespace dg
