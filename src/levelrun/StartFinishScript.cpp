/*
 * Turns a trigger entry by the player into the end of the ride. The entry must come from an object
 * under a BikePosManager; its CanComplete and the gate's own completesent decide whether
 * completeRide runs, and the gate is turned afterwards either way. Slow motion begins in
 * completeRide and lasts until the TimeSet message starts the routine that ends it.
 */
#include "levelrun/StartFinishScript.h"

#include <string>

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "riding/camSwitcher.h"
#include "services/AnalyticsInitialization.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr float kFinishTimeScale = 0.2f;
constexpr int kChaseView = 3;

}  // namespace

void StartFinishScript::awake() {
  onMessage("TimeSet", &StartFinishScript::TimeSet);
  startingrot = node().localEulerAngles();
  completesent = false;
}

void StartFinishScript::onEnable() {
  node().setLocalEulerAngles(startingrot);
  completesent = false;
}

void StartFinishScript::onTriggerEnter(Collider& other) {
  if (!other.compareTag(Constants::PlayerTag) || Constants::IgnoreCollision) return;
  // The search goes up through the parents, so the tagged collider may be a part of the bike.
  // Without a tracker the crossing does not even turn the gate.
  BikePosManager* tracker = other.object().getComponentInParent<BikePosManager>();
  if (!tracker) return;
  if (tracker->CanComplete && !completesent) completeRide();
  turnGate();
}

void StartFinishScript::completeRide() {
  logFinishLine();
  camSwitcher& rig = *camSwitcher::instance;
  BikeControl& bike = *rig.cameraTarget->object().getComponent<BikeControl>();
  bike.brake = true;
  bike.steerAmount = 0.0f;
  bike.accelFwd = 0.0f;
  rig.currentCameraIndex = kChaseView;
  rig.CamSetup();
  // Set before listeners run, so a further entry cannot complete the ride again until the gate is
  // re-enabled.
  completesent = true;
  GameComplete_Event.invoke();
  RunController::ofSceneOrThrow().ResetBikeAttributes();
  time().setTimeScale(kFinishTimeScale);
}

void StartFinishScript::logFinishLine() const {
  const std::string ui = std::to_string(Constants::UINumber);
  const char* prefix = nullptr;
  if (Constants::Current_Mode == ModeNumber::Race) prefix = "RaceModeLevel_";
  if (Constants::Current_Mode == ModeNumber::PVP) prefix = "PVPModeLevel_";
  // Other modes log nothing and return before the run controller is needed.
  if (!prefix) return;
  const RideLevel level = RunController::ofSceneOrThrow().rideLevel().value();
  // Level 7 with UI 2 in race mode gives RaceModeLevel_7_With_UI_2_FinishLine.
  const std::string event =
      prefix + std::to_string(level.Level_Value) + "_With_UI_" + ui + "_FinishLine";
  if (AnalyticsInitialization::instance) {
    AnalyticsInitialization::instance->LogEvent(event);
  }
}

// Compared exactly, as the gate only ever turns by whole half circles.
void StartFinishScript::turnGate() {
  const Vec3 now = node().localEulerAngles();
  if (now.y == startingrot.y + 180.0f) return;
  node().setLocalEulerAngles({now.x, now.y + 180.0f, now.z});
}

void StartFinishScript::TimeSet() {
  startRoutine(TimeSetRoutine());
}

Routine StartFinishScript::TimeSetRoutine() {
  co_await waitSeconds(2.0f);
  time().setTimeScale(1.0f);
}

}  // namespace dg
