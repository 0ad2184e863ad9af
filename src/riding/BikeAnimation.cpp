/*
 * Runs the rider figure through a cycle of seated, thrown off and seated again. Each update counts
 * the crash timer down, switches ground effects, probes for a crash along the direction they
 * return, and re-seats the rider whenever the timer is at 0. The crash flag on the bike, the timer
 * and seated_ carry the state between these steps: a crash sets the first two, and the respawn
 * clears the flag once bike and rider are upright. Animator parameters and IK goals are only fed
 * while the animator is enabled, which it is not during a crash.
 */
#include "riding/BikeAnimation.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeControl.h"
#include "riding/RiderHelmet.h"
#include "state/Constants.h"
#include "state/RunController.h"

namespace dg {

namespace {

// The ground effect slot of a level: dust, grass or snow by the level's number.
int groundEffectSlot(int level) {
  // The result indexes BikeControl's Particle list: level 9 gives slot 3, for example. The value
  // -1 means no effect, and updateGroundEffects then switches slots 2 to 4 off.
  switch (level) {
    case 1:
    case 3:
    case 8:
    case 12:
    case 14:
      return 2;
    case 2:
    case 9:
    case 11:
    case 15:
      return 3;
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
    case 13:
      return 4;
    default:
      return -1;
  }
}

// Needs a filled slot that carries a ParticleEffect, while groundEffectOff accepts either being
// absent. It is called again each frame the bike stays fast, hence the check before play.
void groundEffectOn(const Ref<SceneObject>& effectObject) {
  effectObject->setActive(true);
  ParticleEffect& effect = *effectObject->getComponent<ParticleEffect>();
  if (!effect.isEmitting()) effect.play();
}

void groundEffectOff(const Ref<SceneObject>& effectObject) {
  if (!effectObject) return;
  if (auto* effect = effectObject->getComponent<ParticleEffect>()) effect->stop();
  effectObject->setActive(false);
}

}  // namespace

void BikeAnimation::awake() {
  Instance = this;
  // While InSpline is true probeForCrash casts no ray, so outside free ride a rider starts out
  // exempt from scenery crashes.
  InSpline = Constants::Current_Mode != ModeNumber::FreeRide;
}

void BikeAnimation::onEnable() {
  BikeScript = myBike->object().getComponent<BikeControl>();
  bikeRigidbody = myBike->object().getComponent<Rigidbody>();
  animator = player->object().getComponent<Animator>();
  // This local pose is the seat: reseatRider writes it back after a crash, so it has to be read
  // while the rider still sits correctly.
  myPosition = player->localPosition();
  myRotation = player->localRotation();
  // Despite the name, true switches the ragdoll on. It also clears seated_, so the next update
  // with the timer at 0 does a full re-seat.
  DisableRagdoll(true);
  // On devices with little memory the three ground effects, slots 2 to 4, are cut down to few,
  // short-lived particles.
  if (application().systemMemorySizeMB() <= 2049 && BikeControl::Instance) {
    for (size_t i = 2; i < 5; ++i) {
      const Ref<SceneObject>& slot = BikeControl::Instance->Particle[i];
      ParticleEffect* effect = slot ? slot->getComponent<ParticleEffect>() : nullptr;
      if (!effect) continue;
      effect->emissionRate = 50.0f;
      effect->startLifetime = 0.15f;
      effect->maxParticles = 50;
    }
  }
  Bikeindex = Constants::Current_Bike;
}

void BikeAnimation::update() {
  const float dt = time().deltaTime();
  if (timer != 0.0f) timer = math::moveTowards(timer, 0.0f, dt);
  // The probe comes before the timer check: a crash found now sets the timer to RestTime, so the
  // rider is not re-seated in the same frame.
  probeForCrash(updateGroundEffects());
  if (timer == 0.0f) RespawnCrashedBike();
  if (animator->enabled()) feedAnimator(dt);
}

// The number of the level being ridden; none in free ride or without a run controller.
std::optional<int> BikeAnimation::rideLevelNumber() const {
  const RunController* run = RunController::ofScene();
  if (!run) return std::nullopt;
  const std::optional<RideLevel> level = run->rideLevel();
  if (!level) return std::nullopt;
  return level->Level_Value;
}

// Switches the level's ground effects by speed and returns the crash probe's direction:
// along eventPoint on the ground of a level or PVP ride, forward and slightly down in free ride.
Vec3 BikeAnimation::updateGroundEffects() {
  BikeControl& shown = *BikeControl::Instance;
  const std::optional<int> level = rideLevelNumber();
  if (!level) {
    for (size_t i = 2; i < 5; ++i) groundEffectOff(shown.Particle[i]);
    return eventPoint->transformDirection(Vec3{0.0f, -0.25f, 1.0f});
  }
  Vec3 direction = Vec3::forward();
  const int mode = Constants::Current_Mode;
  // In the air or in stunt mode the effects are left as they were last set, since only this branch
  // switches them in a level ride.
  if (BikeScript->grounded && mode != ModeNumber::Stunt && mode != ModeNumber::FreeRide) {
    direction = eventPoint->forward();
    const int slot = groundEffectSlot(*level);
    if (slot < 0) {
      for (size_t i = 2; i < 5; ++i) groundEffectOff(shown.Particle[i]);
    } else if (BikeScript->speed > 12.0f) {
      groundEffectOn(shown.Particle[static_cast<size_t>(slot)]);
    } else {
      groundEffectOff(shown.Particle[static_cast<size_t>(slot)]);
    }
  }
  return direction;
}

// The cheap conditions first: the ray is only cast when a hit could throw the rider off.
void BikeAnimation::probeForCrash(const Vec3& direction) {
  // The speed must be above 50; exactly 50 casts nothing.
  if (!(BikeScript->speed > 50.0f) || InSpline) return;
  RaycastHit hit;
  if (!scene().system<PhysicsWorld>().raycast(eventPoint->position(), direction, hit, 0.5f)) {
    return;
  }
  if (!hit.collider) return;
  // Parts of the player's own bike share its root node and must not count as an obstacle.
  if (&hit.collider->node().root() == &myBike->root()) return;
  if (!hit.collider->compareTag(Constants::CommonTag)) return;
  // The rider still has a parent only on the first hit, so the sound plays once per crash. A
  // further hit while the rider is off just restarts the countdown.
  if (player->parent()) {
    crashSound->play();
    player->setParent(nullptr);
  }
  throwRiderOff(RestTime);
}

void BikeAnimation::KnockOutModeCrash() {
  if (player->parent()) {
    log().debug("Crash here");
    crashSound->play();
    player->setParent(nullptr);
  }
  throwRiderOff(4.0f);
}

void BikeAnimation::throwRiderOff(float respawnDelay) {
  // The animator has to go off along with the ragdoll going on, or it would keep posing the bodies
  // that physics now moves. The crash flag then makes RespawnCrashedBike do its full work once the
  // timer has run out.
  DisableRagdoll(true);
  animator->setEnabled(false);
  BikeScript->crash = true;
  timer = respawnDelay;
}

void BikeAnimation::DisableRagdoll(bool on) {
  SceneObject& rider = player->object();
  for (Rigidbody* body : rider.getComponentsInChildren<Rigidbody>(true)) body->setKinematic(!on);
  for (Collider* collider : rider.getComponentsInChildren<Collider>(true)) {
    collider->setEnabled(on);
  }
  // Cleared on both settings, so reseatRider must set it to true after its own call here, not
  // before.
  seated_ = false;
}

void BikeAnimation::RespawnCrashedBike() {
  // This runs each frame the timer is at 0, so without a crash the work ends here. The crash flag
  // must still be set at this point, because it forces the full re-seat.
  reseatRider();
  if (!BikeScript->crash) return;
  if (Constants::Current_Mode == ModeNumber::KnockOut ||
      Constants::Current_Mode == ModeNumber::Stunt) {
    BackOnRoute_Event.invoke();
  }
  bikeRigidbody->addForce({0.0f, 10000.0f, 0.0f});
  // Only the yaw of this node survives: a bike lying on its side at yaw 90 is stood up with pitch
  // and roll 0, still heading 90.
  const float yaw = node().eulerAngles().y;
  bikeRigidbody->moveRotation(Quat::euler(0.0f, yaw, 0.0f));
  Constants::IgnoreCollision = false;
  BikeScript->crash = false;
}

// Seats the rider on the visible body as an animated, non-ragdoll figure. The walk over the
// rider's bodies and colliders only runs when something may have changed since it last ran.
void BikeAnimation::reseatRider() {
  levelBikeRoll();
  if (seated_ && !BikeScript->crash && animator->enabled()) return;
  animator->setEnabled(true);
  DisableRagdoll(false);
  // The parent changes first, because the stored seat pose is local to the visible body.
  player->setParent(&*BikeScript->bikeSetting.MainBody, false);
  player->setLocalPosition(myPosition);
  player->setLocalRotation(myRotation);
  RiderHelmet::straighten(Bikeindex);
  seated_ = true;
}

void BikeAnimation::levelBikeRoll() {
  // The angle is compared across the 360 degree wrap, so a z of 359.9995 counts as 0.0005 off and
  // stays, while 357 counts as 3 off and is set to 0.
  Vec3 e = myBike->localEulerAngles();
  // A roll of nothing is left alone: setting the node would undo a turn the body is making.
  if (std::fabs(math::deltaAngle(0.0f, e.z)) < 1e-3f) return;
  e.z = 0.0f;
  myBike->setLocalEulerAngles(e);
}

void BikeAnimation::feedAnimator(float dt) {
  BikeControl& bike = *BikeScript;
  // This grounded is the smoothed member from the previous frame, not the bike's own flag, so a
  // short hop does not straighten the rider.
  if (bike.speed > 50.0f && grounded) {
    steer = bike.steer;
  } else {
    steer = math::moveTowards(steer, 0.0f, dt * 10.0f);
  }
  if (bike.grounded) {
    grounded = true;
    groundedTime = 2.0f;
  } else {
    // Draining 2.0 at 10 per second gives 0.2 s in the air before the rider counts as airborne.
    groundedTime = math::moveTowards(groundedTime, 0.0f, dt * 10.0f);
    if (groundedTime == 0.0f) grounded = false;
  }
  // Reversing shows as a negative speed, which the animator receives and onAnimatorIK tests.
  speed = (bike.currentGear == 0 && bike.Backward) ? -bike.speed : bike.speed;
  animator->setFloat("speed", speed);
  animator->setFloat("right", steer);
}

void BikeAnimation::onAnimatorIK(int /*layer*/) {
  if (!animator || !animator->enabled()) return;
  Animator& a = *animator;
  if (!ikActive) {
    a.setIKPositionWeight(IKGoal::RightHand, 0.0f);
    a.setIKRotationWeight(IKGoal::RightHand, 0.0f);
    return;
  }
  for (IKGoal g : {IKGoal::LeftHand, IKGoal::RightHand, IKGoal::LeftFoot, IKGoal::RightFoot}) {
    a.setIKPositionWeight(g, 1.0f);
    a.setIKRotationWeight(g, 1.0f);
  }
  pinLimb(static_cast<int>(IKGoal::LeftHand), IKPoints.leftHand);
  // Reversing at 1 or faster leaves only the left hand pinned by this call.
  if (!(speed > -1.0f)) return;
  pinLimb(static_cast<int>(IKGoal::RightHand), IKPoints.rightHand);
  pinLimb(static_cast<int>(IKGoal::RightFoot), IKPoints.rightFoot);
  if (BikeScript->speed > 30.0f) {
    pinLimb(static_cast<int>(IKGoal::LeftFoot), IKPoints.leftFoot);
  } else {
    // A foot put down: the goal sits on the animated foot, so the animation's pose stays.
    const Ref<Node>& foot = a.ikChains[static_cast<size_t>(IKGoal::LeftFoot)].end;
    pinLimb(static_cast<int>(IKGoal::LeftFoot), foot);
  }
}

void BikeAnimation::pinLimb(int goal, const Ref<Node>& target) {
  if (!target) return;
  const IKGoal g = static_cast<IKGoal>(goal);
  animator->setIKPosition(g, target->position());
  animator->setIKRotation(g, target->rotation());
}

}  // namespace dg
