/*
 * Sends the player's bike along a ParabolaPath when it enters the ramp fast enough, switching
 * cameras and rider animation for the flight. The bike is looked up on enable, at once or after a
 * delay depending on the mode, and the trigger does nothing until that has succeeded. Every jump
 * ends in resetCampos, reached through the path's end event, a failed play() or onDisable. busy_
 * marks a jump in progress and tells resetCampos which settings are this ramp's to restore.
 */
#include "riding/JumpControl.h"

#include <array>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/paths/ParabolaPath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "riding/RiderHelmet.h"
#include "riding/camSwitcher.h"
#include "riding/camerazoomer.h"
#include "state/Constants.h"
#include "state/PlayerBikes_Class.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/RunController.h"

namespace dg {

namespace {

// In race and stunt rides the player's bike is chosen and built during the opening, so the
// ramp takes it once the opening is over.
constexpr float kTakePlayerDelay = 5.0f;
const std::array<std::string, 3> kTricks{"Stunt1", "Stunt2", "Stunt3"};

camSwitcher* rigOn(const Ref<Node>& node) {
  return node ? node->object().getComponent<camSwitcher>() : nullptr;
}

void enableCamera(const Ref<Node>& node, bool on) {
  if (!node) return;
  if (Camera* camera = node->object().getComponent<Camera>()) camera->setEnabled(on);
}

void setInterpolation(BikeControl& bike, bool on) {
  if (Rigidbody* body = bike.getComponent<Rigidbody>()) {
    body->setInterpolation(on ? RigidbodyInterpolation::Interpolate : RigidbodyInterpolation::None);
  }
}

}  // namespace

void JumpControl::awake() {
  // Bound before any jump, so the end of a flight reaches resetCampos without polling.
  if (Parabola) Parabola->onFlightEnded.add(this, &JumpControl::resetCampos);
}

void JumpControl::onEnable() {
  canfollow = false;
  // True in every mode except ModeNumber::Stunt; it decides whether the rider performs a trick in
  // the air.
  stunt = Constants::Current_Mode != ModeNumber::Stunt;
  if (Constants::Current_Mode == ModeNumber::Race || Constants::Current_Mode == ModeNumber::Stunt) {
    startRoutine(takePlayerLater());
  } else {
    takePlayer();
  }
}

Routine JumpControl::takePlayerLater() {
  co_await waitSeconds(kTakePlayerDelay);
  takePlayer();
}

void JumpControl::takePlayer() {
  const int index = Constants::Current_Bike;
  // The scene's own list comes first, and the ridden bike's record serves when the index falls
  // outside it. If neither yields a bike, player keeps its earlier value.
  if (index >= 0 && index < static_cast<int>(playerBikes.size())) {
    player = playerBikes[static_cast<std::size_t>(index)];
  } else if (PlayerBikes_Class* record = RunController::riddenBikeOfScene()) {
    player = record->PlayerBike_Transform;
  }
  if (BikeControl* bike = playerBike()) Anim = bike->PlayerAnim;
}

BikeControl* JumpControl::playerBike() const {
  return player ? player->object().getComponent<BikeControl>() : nullptr;
}

BikeAnimation* JumpControl::rider() const {
  BikeAnimation* own = Anim ? Anim->getComponent<BikeAnimation>() : nullptr;
  // Falls back to the shared instance when the bike's animator is unset or carries no
  // BikeAnimation.
  return own ? own : BikeAnimation::Instance.get();
}

void JumpControl::fixedUpdate() {
  if (FC && player) FC->lookAt(player->position());
  if (canfollow && LandingPos) t = 2.0f * time().deltaTime();
}

void JumpControl::onTriggerEnter(Collider& other) {
  if (busy_ || !other.compareTag(Constants::PlayerTag) || !Parabola) return;
  BikeControl* bike = playerBike();
  // A speed equal to minSpeed is enough to jump.
  if (!bike || bike->speed < minSpeed) return;
  busy_ = true;
  ++ridden;
  // Smoothing between physics steps is off while the path moves the bike; resetCampos turns it on
  // again.
  setInterpolation(*bike, false);
  takeCamera();
  BikeAnimation* rideAnimation = rider();
  if (stunt) {
    canfollow = true;
    // Inverse kinematics would hold the rider's limbs against the trick clip, so it is off until
    // the reset.
    if (rideAnimation) rideAnimation->ikActive = false;
  } else {
    log().info("Stunt Mode");
    canfollow = false;
  }
  if (FC && FixedCamPos)
    FC->setPositionAndRotation(FixedCamPos->position(), FixedCamPos->rotation());
  t = 0.0f;
  if (rideAnimation) {
    // Saved because the flag may already be set when the jump begins, and clearing it blindly
    // afterwards would lose that.
    riderWasInSpline_ = rideAnimation->InSpline;
    rideAnimation->InSpline = true;
  }
  // The start marker is moved to the bike before play() is called.
  if (JumpStartpos) JumpStartpos->setPosition(player->position());
  Parabola->movedObject = player;
  bike->isjumping = true;
  // The index must stay within 0 to 2, the three entries of kTricks.
  if (canfollow && Anim) Anim->setTrigger(kTricks[static_cast<std::size_t>(random().range(0, 3))]);
  // When play() returns false the ride is handed back at once; otherwise busy_ could stay set and
  // block later jumps.
  if (!Parabola->play()) resetCampos();
}

void JumpControl::takeCamera() {
  if (FC) FC->object().setActive(true);
  if (camSwitcher* rig = rigOn(PlayerCamParent)) rig->setEnabled(false);
  enableCamera(playercam, false);
  if (camerazoomer* zoom = getComponent<camerazoomer>()) zoom->StartCameraZoomer(FC);
}

// Camera, interpolation and inverse kinematics are restored on every call. The steps guarded by
// busy_ depend on values set by a jump from this ramp, so busy_ has to be cleared last.
void JumpControl::resetCampos() {
  if (camSwitcher* rig = rigOn(PlayerCamParent)) {
    rig->setEnabled(true);
    rig->InJump = false;
  }
  enableCamera(playercam, true);
  if (FC && busy_) FC->object().setActive(false);
  // The helmet is straightened only in a scene with a run controller and with the preferences
  // manager present.
  if (RunController::ofScene() && PlayerPrefsManager_Script::_Instance) {
    RiderHelmet::straighten(PlayerPrefsManager_Script::_Instance->GetCurrentBike_Func());
  }
  BikeControl* bike = playerBike();
  if (bike) setInterpolation(*bike, true);
  if (BikeAnimation* rideAnimation = rider()) {
    rideAnimation->ikActive = true;
    if (busy_) rideAnimation->InSpline = riderWasInSpline_;
  }
  if (busy_ && bike) bike->isjumping = false;
  canfollow = false;
  busy_ = false;
}

void JumpControl::onDisable() {
  if (!busy_) return;
  if (Parabola) Parabola->stop();
  // Tested again because stopping the path may already have led to resetCampos through the end
  // event, which clears busy_.
  if (busy_) resetCampos();
}

}  // namespace dg
