#include "pvp/PositionManager.h"

#include <cmath>
#include <cstdio>

#include "levelrun/StartFinishScript.h"
#include "platform/core/Event.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "pvp/AIMovementScript.h"
#include "riding/BikePosManager.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr int kFreeRideResetPoints = 4;
const Vec3 kResetLiftBehind{0.0f, 4.0f, 2.0f};
const Vec3 kResetLiftAtStart{0.0f, 5.0f, 0.0f};

}  // namespace

void PositionManager::awake() {
  Instance = this;
}

void PositionManager::start() {
  if (Constants::Current_Mode != 1 && Constants::Current_Mode != 5) {
    StartFinishScript::GameComplete_Event.add(this, &PositionManager::GameComplete_Func);
  }
}

void PositionManager::SetUPBasicVarients_Func(float Max_LapsREV, int MaxBikes_REF) {
  Max_laps = Max_LapsREV;
  Max_Bikes = MaxBikes_REF;
  GameGo_Bool = true;
  GameTime = 0.0f;
}

void PositionManager::GameComplete_Func() {
  FinalTime = GameTime;
  FinalPosition = Constants::Current_Mode == 4 ? 1 : BikePosManager_PlayerREFs->Current_Pos;
  GameGo_Bool = false;
}

bool PositionManager::showsStandings() const {
  const int mode = Constants::Current_Mode;
  return (Max_laps != 0.0f || Max_Bikes != 1) && mode != 4 && mode != 1;
}

void PositionManager::update() {
  if (!GameGo_Bool || !BikePosManager_PlayerREFs) return;
  if (showsStandings()) {
    BikePosManager_PlayerREFs->Current_Pos = computePlace();
    GameTime += time().deltaTime();
    writeStandingLabels();
    WrongDirection_IMGOBJ->setActive(BikePosManager_PlayerREFs->WrongDirection);
  } else {
    GameTime += time().deltaTime();
    if (PositionDisplayer_Text && PositionDisplayer_Text->text.empty()) writeStandingLabels();
  }
  writeClock();
}

int PositionManager::computePlace() const {
  const BikePosManager& player = *BikePosManager_PlayerREFs;
  std::vector<Progress> opponents;
  for (int k = 0; k + 1 < Max_Bikes; ++k) {
    const AIMovementScript& rider = *AIMovementScripts_REF.at(static_cast<size_t>(k));
    opponents.push_back({rider.Current_Laps, rider.WP_Index, rider.node().position()});
  }
  const Progress me{player.Current_Lap, player.CurrentWayPointIndex, player.node().position()};
  const Vec3 next =
      opponents.empty() ? Vec3{} : Waypoints.at(static_cast<size_t>(me.index))->position();
  return opponents.empty() ? Max_Bikes : PlaceAmong(me, opponents, next);
}

int PositionManager::PlaceAmong(const Progress& player, const std::vector<Progress>& opponents,
                                const Vec3& playerNextPoint) {
  int place = static_cast<int>(opponents.size()) + 1;
  const float myDistance = distance(player.position, playerNextPoint);
  for (const Progress& other : opponents) {
    const bool aheadOnLaps = player.laps > other.laps;
    const bool sameLap = player.laps == other.laps;
    const bool aheadOnIndex = sameLap && player.index > other.index;
    const bool closer = sameLap && player.index == other.index &&
                        myDistance < distance(other.position, playerNextPoint);
    if ((aheadOnLaps || aheadOnIndex || closer) && place > 1) --place;
  }
  return place;
}

void PositionManager::writeStandingLabels() {
  const BikePosManager& player = *BikePosManager_PlayerREFs;
  PositionDisplayer_Text->text =
      std::to_string(player.Current_Pos) + "/" + std::to_string(Max_Bikes);
  LapDispalyer_Text->text = LapNumberText(player.Current_Lap) + "/" + LapNumberText(Max_laps);
}

void PositionManager::writeClock() {
  timeSpan = ClockSpan(GameTime);
  TimeDisplayer_Text->text = ClockText(GameTime);
}

RaceClockSpan PositionManager::ClockSpan(float seconds) {
  // Taken as minutes, rounded to the millisecond as a time span built from minutes is.
  const long long ms = std::llround(static_cast<double>(seconds) * 60000.0);
  RaceClockSpan span;
  span.Hours = static_cast<int>((ms / 3600000) % 24);
  span.Minutes = static_cast<int>((ms / 60000) % 60);
  span.Seconds = static_cast<int>((ms / 1000) % 60);
  return span;
}

std::string PositionManager::ClockText(float seconds) {
  const RaceClockSpan span = ClockSpan(seconds);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", span.Hours, span.Minutes, span.Seconds);
  return text;
}

std::string PositionManager::LapNumberText(float laps) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(laps));
  return text;
}

void PositionManager::resetBike_Func() {
  Rigidbody& body = *BikePosManager_PlayerREFs->getComponentInParent<Rigidbody>();
  body.setVelocity(Vec3::zero());
  const Node* spot = nullptr;
  Vec3 lift;
  if (Waypoints.empty()) {
    spot = FreemodeStartpos.at(static_cast<size_t>(random().range(0, kFreeRideResetPoints))).get();
  } else {
    const int i = BikePosManager_PlayerREFs->CurrentWayPointIndex;
    spot = Waypoints.at(static_cast<size_t>(i >= 1 ? i - 1 : i)).get();
    lift = i >= 1 ? kResetLiftBehind : kResetLiftAtStart;
  }
  if (!spot) throw MissingReference();
  body.node().setPositionAndRotation(spot->position() + lift, spot->rotation());
}

}  // namespace dg
