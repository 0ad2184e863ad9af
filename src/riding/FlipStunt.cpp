/*
 * Runs a flip as a chain: the trigger checks the bike, startFlip hands it from physics to its
 * animator, and the endFlip routine calls returnToRide and, after a further wait, showRamps. Two
 * flags mark how far the chain has got: riding_ covers the flip itself, busy_ also covers the wait
 * after it. onDisable uses them to run whichever closing steps are still due.
 */
#include "riding/FlipStunt.h"

#include "frontend/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "riding/BikeControl.h"
#include "riding/camSwitcher.h"

namespace dg {

namespace {

constexpr float kMinSpeed = 30.0f;
// The whole game runs in slow motion for the flip; 1.7 s of game time are 3.4 s on screen.
constexpr float kSlowMotion = 0.5f;
constexpr float kFlipTime = 1.7f;
// After the flip both ramps stay put away this much longer, so the bike cannot flip again at
// once on landing.
constexpr float kRampsAwayAfterFlip = 4.0f;

void showHud(bool on) {
  if (UIManager::Instance && UIManager::Instance->GameplayUi) {
    UIManager::Instance->GameplayUi->setActive(on);
  }
}

// Acts on BikeControl::Instance and only on the first brake light; a missing bike, list entry or
// light is passed over.
void showBrakeLight(bool on) {
  BikeControl* bike = BikeControl::Instance.get();
  if (bike && !bike->bikeLights.brakeLights.empty() && bike->bikeLights.brakeLights[0]) {
    bike->bikeLights.brakeLights[0]->object().setActive(on);
  }
}

void showSoundParent(bool on) {
  if (BikeControl::Instance && BikeControl::Instance->BikeSoundParent) {
    BikeControl::Instance->BikeSoundParent->setActive(on);
  }
}

AudioSource* audioOf(const Ref<Node>& pose) {
  return pose ? pose->object().getComponent<AudioSource>() : nullptr;
}

camSwitcher* rigOf(const Ref<SceneObject>& object) {
  return object ? object->getComponent<camSwitcher>() : nullptr;
}

}  // namespace

void FlipStunt::onTriggerEnter(Collider& other) {
  if (busy_ || !other.compareTag("Player") || !BikeControl::Instance) return;
  // Exactly 30 is not enough, and the negated test also turns away a speed that is not a number.
  if (!(BikeControl::Instance->speed > kMinSpeed)) return;
  log().info("Entered");
  BikeControl* bike = other.object().getComponentInParent<BikeControl>();
  Animator* bikeAnimator = bike ? bike->getComponent<Animator>() : nullptr;
  // Leaving here is still harmless to the ramp's state, since busy_ is set only in startFlip.
  if (!bikeAnimator) return;
  log().info("Animator found");
  startFlip(*bike, *bikeAnimator);
}

void FlipStunt::startFlip(BikeControl& bike, Animator& bikeAnimator) {
  // Set before anything else changes, so further colliders of the same bike entering the trigger
  // do not start a second flip.
  busy_ = riding_ = true;
  ++ridden;
  Flip1st = object().name() == "Flip1";
  if (Flip2) Flip2->setActive(!Flip1st);
  Player = bike.object();
  showHud(false);
  time().setTimeScale(kSlowMotion);
  showBrakeLight(false);
  if (Rigidbody* body = bike.getComponent<Rigidbody>()) {
    // The velocity has to be read before the body becomes kinematic; returnToRide gives it back.
    entryVelocity_ = body->velocity();
    body->setInterpolation(RigidbodyInterpolation::None);
    body->setKinematic(true);  // the clip moves the bike, not the physics
  }
  bikeAnimator.setEnabled(true);
  if (camSwitcher* rig = rigOf(PlayerCam)) {
    // returnToRide undoes these two steps in the opposite order.
    rig->setEnabled(false);
    rig->RemoveChild();
  }
  const Ref<Node>& pose = Flip1st ? CamPos1 : CamPos2;
  if (AudioSource* audio = audioOf(pose)) audio->play();
  showSoundParent(false);
  if (StuntCam && pose) StuntCam->node().setPositionAndRotation(pose->position(), pose->rotation());
  bikeAnimator.setTrigger(Flip1st ? "Flip" : "Flip2");
  startRoutine(endFlip());
}

Routine FlipStunt::endFlip() {
  co_await waitSeconds(kFlipTime);
  returnToRide();
  // The time scale is back at 1 by now, so this wait takes its full length on screen too.
  co_await waitSeconds(kRampsAwayAfterFlip);
  showRamps();
}

// Looks up the rig, body and sounds again and checks each one, because it can also run from
// onDisable, when some of them may be gone.
void FlipStunt::returnToRide() {
  riding_ = false;
  if (camSwitcher* rig = rigOf(PlayerCam)) {
    rig->setEnabled(true);
    rig->SetChild();
  }
  if (Player) {
    if (Rigidbody* body = Player->getComponent<Rigidbody>()) {
      body->setInterpolation(RigidbodyInterpolation::Interpolate);
      // The body must leave kinematic mode before it gets its velocity, or the entry speed would
      // not carry on into the ride.
      body->setKinematic(false);
      body->setVelocity(entryVelocity_);
    }
  }
  time().setTimeScale(1.0f);
  showHud(true);
  showSoundParent(true);
  // Both poses are silenced, so it does not matter which ramp started its sound.
  for (const Ref<Node>* pose : {&CamPos1, &CamPos2}) {
    if (AudioSource* audio = audioOf(*pose)) audio->stop();
  }
}

void FlipStunt::showRamps() {
  busy_ = false;
  if (Flip1) Flip1->setActive(true);
  if (Flip2) Flip2->setActive(true);
  showBrakeLight(true);
}

void FlipStunt::onDisable() {
  // During the flip both steps run; in the wait after it only the ramps are left to restore; an
  // idle ramp does nothing.
  if (riding_) returnToRide();
  if (busy_) showRamps();
}

}  // namespace dg
