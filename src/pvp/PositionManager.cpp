/*
 * Keeps the race clock and the player's place, and puts the player's bike back on the route when
 * asked. SetUPBasicVarients_Func sets laps and bike count and starts the clock; update works only
 * while GameGo_Bool is set. In modes with standings, each frame ranks the player, stores the place
 * in the player's tracker, where the PVP finish reads it, and then writes the labels.
 * GameComplete_Func freezes the time and place.
 */
#include "pvp/PositionManager.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Event.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "pvp/AIMovementScript.h"
#include "riding/BikeAnimation.h"
#include "riding/BikePosManager.h"
#include "state/Constants.h"
#include "state/RunController.h"

namespace dg {

namespace {

constexpr int kFreeRideResetPoints = 4;
// Added in world axes, whichever way the waypoint faces.
const Vec3 kResetLiftBehind{0.0f, 4.0f, 2.0f};
const Vec3 kResetLiftAtStart{0.0f, 5.0f, 0.0f};

}  // namespace

void PositionManager::awake() {
  Instance = this;
  BikeAnimation::BackOnRoute_Event.add(this, &PositionManager::putBackOnRoute);
}

void PositionManager::onDestroy() {
  BikeAnimation::BackOnRoute_Event.remove(this, &PositionManager::putBackOnRoute);
}

// The scene's standings answer, as a crashed bike asks whoever keeps them.
void PositionManager::putBackOnRoute() {
  // Another instance that still listens stays quiet, so the bike is moved only by the current one.
  if (Instance == this) resetBike_Func();
}

void PositionManager::start() {
  // In free ride and PVP the completion event leaves the clock and final place alone.
  if (Constants::Current_Mode != ModeNumber::FreeRide &&
      Constants::Current_Mode != ModeNumber::PVP) {
    RunController::GameComplete_Event.add(this, &PositionManager::GameComplete_Func);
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
  // A stunt run is not ranked, so its place is 1 and the player's tracker is not read.
  FinalPosition =
      Constants::Current_Mode == ModeNumber::Stunt ? 1 : BikePosManager_PlayerREFs->Current_Pos;
  GameGo_Bool = false;
}

bool PositionManager::showsStandings() const {
  const int mode = Constants::Current_Mode;
  // Zero laps with one bike leaves nothing to show; one bike with 2 laps still gets its lap count.
  return (Max_laps != 0.0f || Max_Bikes != 1) && mode != ModeNumber::Stunt &&
         mode != ModeNumber::FreeRide;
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
    // Without standings the labels are filled only while the place label is empty.
    if (PositionDisplayer_Text && PositionDisplayer_Text->text.empty()) writeStandingLabels();
  }
  writeClock();
}

int PositionManager::computePlace() {
  const BikePosManager& player = *BikePosManager_PlayerREFs;
  opponents_.clear();
  // Max_Bikes counts the player too: with 2 bikes only rider 0 is read.
  for (int k = 0; k + 1 < Max_Bikes; ++k) {
    const AIMovementScript& rider = *AIMovementScripts_REF.at(static_cast<size_t>(k));
    opponents_.push_back({rider.Current_Laps, rider.WP_Index, rider.node().position()});
  }
  const Progress me{player.Current_Lap, player.CurrentWayPointIndex, player.node().position()};
  // The waypoint is looked up only when there is an opponent to compare with; a lone player's
  // place is Max_Bikes.
  const Vec3 next =
      opponents_.empty() ? Vec3{} : Waypoints.at(static_cast<size_t>(me.index))->position();
  return opponents_.empty() ? Max_Bikes : PlaceAmong(me, opponents_, next);
}

// Starts from last place and climbs one for each opponent the player beats on laps, then on
// waypoint index, then on distance to the player's next waypoint. With one opponent on the same
// lap, index 5 against 3 moves the place from 2 to 1. An exact tie does not climb.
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

// The labels are written every frame but change a few times a race, so they are only
// formatted again when a value changed or a label no longer shows what was written.
void PositionManager::writeStandingLabels() {
  const BikePosManager& player = *BikePosManager_PlayerREFs;
  const ShownStanding now{player.Current_Pos, Max_Bikes, player.Current_Lap, Max_laps};
  if (now == shownStanding_ && PositionDisplayer_Text->text == shownPlace_ &&
      LapDispalyer_Text->text == shownLap_) {
    return;
  }
  shownStanding_ = now;
  shownPlace_ = std::to_string(player.Current_Pos) + "/" + std::to_string(Max_Bikes);
  shownLap_ = LapNumberText(player.Current_Lap) + "/" + LapNumberText(Max_laps);
  PositionDisplayer_Text->text = shownPlace_;
  LapDispalyer_Text->text = shownLap_;
}

void PositionManager::writeClock() {
  timeSpan = ClockSpan(GameTime);
  TimeDisplayer_Text->text = ClockText(timeSpan);
}

// Seconds land in the minutes part and minutes in the hours part, so the clock reads minutes,
// seconds and sixtieths of a second: 65.9 s gives 3954000 ms, or 1, 5 and 54. At 1440 s it is back
// at zero.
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
  return ClockText(ClockSpan(seconds));
}

// Every part of the span has two digits (hours wrap at 24).
std::string PositionManager::ClockText(const RaceClockSpan& span) {
  std::string text = "00:00:00";
  auto put = [&text](size_t at, int value) {
    text[at] = static_cast<char>('0' + value / 10 % 10);
    text[at + 1] = static_cast<char>('0' + value % 10);
  };
  put(0, span.Hours);
  put(3, span.Minutes);
  put(6, span.Seconds);
  return text;
}

std::string PositionManager::LapNumberText(float laps) {
  char text[32];
  // %g drops trailing zeros: 3.0 prints as 3, and 1.5 stays 1.5.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(laps));
  return text;
}

void PositionManager::resetBike_Func() {
  Rigidbody& body = *BikePosManager_PlayerREFs->getComponentInParent<Rigidbody>();
  body.setVelocity(Vec3::zero());
  const Node* spot = nullptr;
  Vec3 lift;
  if (Waypoints.empty()) {
    // The upper bound is left out, so this picks 0 to 3 and the list needs four entries.
    spot = FreemodeStartpos.at(static_cast<size_t>(random().range(0, kFreeRideResetPoints))).get();
  } else {
    const int i = BikePosManager_PlayerREFs->CurrentWayPointIndex;
    // The index names the waypoint ahead, so the bike goes to the one before it: 5 uses waypoint
    // 4. At 0 there is none before, and waypoint 0 is used with the higher lift.
    spot = Waypoints.at(static_cast<size_t>(i >= 1 ? i - 1 : i)).get();
    lift = i >= 1 ? kResetLiftBehind : kResetLiftAtStart;
  }
  if (!spot) throw MissingReference();
  // Through the body: a move of the node alone would be undone by a turn the bike queued on the
  // body before the next step (it queues one every step in the air).
  body.setPosition(spot->position() + lift);
  body.setRotation(spot->rotation());
}

}  // namespace dg
