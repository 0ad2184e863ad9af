/*
 * Passes the riding controls on to the player's bike and plays the sounds that go with them.
 * Enabling picks the target, rider, bike and body, and hands the target to camSwitcher; update
 * then reads bike and body from the target again each frame. The control methods mostly write
 * input fields of that bike, while some act on the bike published in BikeControl::Instance. A
 * countdown in restTime limits how often the bike can be set upright.
 */
#include "riding/BikeCamera.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeControl.h"
#include "riding/RiderHelmet.h"
#include "riding/camSwitcher.h"
#include "state/Constants.h"
#include "state/PlayerBikes_Class.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/RunController.h"

namespace dg {

namespace {
void stopIfPlaying(const Ref<AudioSource>& source) {
  if (source && source->isPlaying()) source->stop();
}
// A control method may be called repeatedly while a button is held, so a sound already running is
// left to play on.
void startUnlessPlaying(const Ref<AudioSource>& source) {
  if (source && !source->isPlaying()) source->play();
}
}  // namespace

void BikeCamera::awake() {
  // The first camera to wake keeps the slot; later ones do not replace it.
  if (!instance) instance = this;
}

// Unfinished: a free ride is to take the rider and the bike from the record of the profile's
// bike; until the free ride is built, every run controller's record of Constants::Current_Bike
// serves (without a run controller, the scene's target alone).
void BikeCamera::onEnable() {
  PlayerBikes_Class* record = RunController::riddenBikeOfScene();
  // A target already assigned is kept, and the record only fills an empty one.
  if (!target && record) target = record->PlayerBike_Transform;
  Bikeindex = Constants::Current_Bike;
  if (record) {
    const bool female = PlayerPrefsManager_Script::_Instance->GetCurrentRider_Func() != 0;
    BikerMan = (female ? record->FemaleRider : record->MaleRider)->node();
  }
  camSwitcher::instance->cameraTarget = target;
  if (record) {
    bikeScript = record->Player_Bike->getComponent<BikeControl>();
    myRigidbody = record->RigidbodyPlayer_REF;
  } else if (target) {
    bikeScript = target->object().getComponent<BikeControl>();
    myRigidbody = target->object().getComponent<Rigidbody>();
  }
  cameraSwitchView = bikeScript->bikeSetting.cameraSwitchView;
  startRoutine(placeHelmet());
}

Routine BikeCamera::placeHelmet() {
  // The helmet is straightened 0.3 s after enabling, not during it.
  co_await waitSeconds(0.3f);
  RiderHelmet::straighten(Bikeindex);
}

void BikeCamera::update() {
  // Without a target neither the keys nor the restTime countdown work.
  if (!target) return;
  bikeScript = target->object().getComponent<BikeControl>();
  myRigidbody = target->object().getComponent<Rigidbody>();
  if (input().getKeyDown(Key::G)) RestBike();
  if (input().getKeyDown(Key::R)) {
    // A callback, if set, decides how the ride restarts; otherwise the active scene is loaded
    // again.
    if (RestartRide) {
      RestartRide();
    } else {
      scenes().loadScene(scenes().activeSceneName());
    }
  }
  if (restTime != 0.0f) restTime = math::moveTowards(restTime, 0.0f, time().deltaTime());
}

void BikeCamera::BikeAccelForward(float amount) {
  bikeScript->accelFwd = amount;
  // Only -1 and 0 affect the brake sound: -1 plays it above speed 10 on the ground, 0 stops it,
  // and a value such as 0.5 leaves it as it is.
  if (amount == -1.0f) {
    if (bikeScript->speed > 10.0f && bikeScript->grounded) {
      startUnlessPlaying(brakeSound);
    } else {
      stopIfPlaying(brakeSound);
    }
  } else if (amount == 0.0f) {
    stopIfPlaying(brakeSound);
  }
  // Whatever the amount, this call releases the hand brake on the published bike.
  BikeControl::Instance->brake = false;
}

void BikeCamera::BikeAccelBack(float amount) {
  bikeScript->accelBack = amount;
}

void BikeCamera::BikeSteer(float amount) {
  bikeScript->steerAmount = amount;
}

void BikeCamera::BikeHandBrake(bool on) {
  bikeScript->brake = on;
  Rigidbody* body = target ? target->object().getComponent<Rigidbody>() : nullptr;
  // The body's actual velocity is tested here, not the bike's speed field, and a bike in the air
  // makes no skid sound.
  const bool skidding = on && body && body->velocity().magnitude() > 10.0f && bikeScript->grounded;
  if (skidding) {
    startUnlessPlaying(HBbrakeSound);
  } else {
    stopIfPlaying(HBbrakeSound);
  }
}

void BikeCamera::BikeShift(bool on) {
  // BikeBoostEffects reads this flag on an ordinary bike; on a PVP bike it starts no boost, and
  // ApplyBoost is the way there.
  bikeScript->shift = on;
}

void BikeCamera::ApplyBoost(bool on) {
  if (on) {
    bikeScript->Boost();
  } else {
    bikeScript->UnBoost();
  }
}

void BikeCamera::NOSBtnPress() {
  NOSSound->play();
  NOSSound1->play();
  NOSSound2->play();
}

void BikeCamera::NOSBtnUnPress() {
  NOSSound->stop();
  NOSSound1->stop();
  NOSSound2->stop();
  // The bike's own nitro layers are cut as well, without waiting for the fade in BikeBoostEffects.
  BikeControl::BikeSounds& sounds = BikeControl::Instance->bikeSounds;
  sounds.nitro->stop();
  sounds.NOSSound1->stop();
  sounds.NOSSound2->stop();
  sounds.NOSSound3->stop();
}

void BikeCamera::PlayPressedAnimation(Ref<Animator> button) {
  button->play(std::string(Constants::PressedAnimation));
}

void BikeCamera::PlayUnPressedAnimation(Ref<Animator> button) {
  button->play(std::string(Constants::UnPressedAnimation));
}

void BikeCamera::RestBike() {
  // After a reset, further requests are ignored for 2 s, so the large upward push cannot be
  // stacked: a second press 1.5 s later does nothing.
  if (restTime != 0.0f) return;
  myRigidbody->addForce({0.0f, 500000.0f, 0.0f});
  // Pitch and roll go to 0, and the heading comes from this object's node.
  myRigidbody->moveRotation(Quat::euler(0.0f, node().eulerAngles().y, 0.0f));
  restTime = 2.0f;
}

}  // namespace dg
