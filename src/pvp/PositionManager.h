#pragma once
// The standings and race clock of a level run: every frame it works out the player's place
// among the computer riders, shows place, lap and time on the riding screen and the
// wrong-way warning, freezes the final time and place when the ride ends, and puts the
// player's bike back on the route when a reset zone or a crashed bike asks for it. Only the
// player's place is computed; the opponents' order among themselves is not.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class AIMovementScript;
class BikePosManager;
class Node;
class Text;

// The race clock as a time span: hours, minutes and seconds parts.
struct RaceClockSpan {
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
};

class PositionManager : public Behaviour {
 public:
  static inline Ref<PositionManager> Instance;

  std::vector<Ref<AIMovementScript>> AIMovementScripts_REF;
  Ref<BikePosManager> BikePosManager_PlayerREFs;
  std::vector<Ref<Node>> Waypoints;
  float FinalTime = 0.0f;
  int FinalPosition = 0;
  Ref<Text> PositionDisplayer_Text;
  Ref<Text> LapDispalyer_Text;
  Ref<Text> TimeDisplayer_Text;
  Ref<SceneObject> WrongDirection_IMGOBJ;
  std::vector<Ref<Node>> FreemodeStartpos;
  int Max_Bikes = 1;
  int temp_pos = 1;
  float Max_laps = 0.0f;
  float GameTime = 0.0f;
  bool GameGo_Bool = false;
  RaceClockSpan timeSpan;

  // Called at GO: laps of the level and number of riders (opponents + 1).
  void SetUPBasicVarients_Func(float Max_LapsREV, int MaxBikes_REF);
  // Freezes the final time and place (place 1 in stunt mode) and stops the clock.
  void GameComplete_Func();
  // Puts the player's bike back on the route (or at a free-ride start point), stopped.
  void resetBike_Func();

  // How far a rider is: laps done, index of the route point it heads for, where it is.
  struct Progress {
    float laps = 0.0f;
    int index = 0;
    Vec3 position;
  };
  // The player's place: 1 + the opponents the player is not ahead of. A tie on laps, index
  // and distance to the player's next point counts for the opponent.
  static int PlaceAmong(const Progress& player, const std::vector<Progress>& opponents,
                        const Vec3& playerNextPoint);
  // The elapsed seconds taken as minutes of a time span, as the riding screen shows them.
  static RaceClockSpan ClockSpan(float seconds);
  static std::string ClockText(float seconds);
  static std::string ClockText(const RaceClockSpan& span);
  // Laps as a plain decimal number: 1 shows as "1", a half lap as "0.5".
  static std::string LapNumberText(float laps);

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void putBackOnRoute();
  // What the place and lap labels were last written from.
  struct ShownStanding {
    int place = 0;
    int riders = 0;
    float lap = 0.0f;
    float laps = 0.0f;
    bool operator==(const ShownStanding&) const = default;
  };

  bool showsStandings() const;
  int computePlace();
  void writeStandingLabels();
  void writeClock();

  std::vector<Progress> opponents_;  // kept to spare an allocation every frame
  ShownStanding shownStanding_;
  std::string shownPlace_;
  std::string shownLap_;
};

}  // namespace dg
