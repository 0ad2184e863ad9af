/*
 * Drives the dust object of one touching wheel: the surface tag first selects clip and colour,
 * then speed, brake, throttle and slip decide between rolling sound, fade-out and skid. The object
 * stays in the bike's Particle slot between calls, so volume and clip carry over from one call to
 * the next.
 */
#include "riding/BikeWheelDust.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelCollider.h"
#include "riding/BikeControl.h"
#include "state/Constants.h"

namespace dg {

namespace {

// The slot is taken by reference, so the new object is stored on the bike and reused. The audio
// source added here is what lets update dereference it without a check.
SceneObject& dustFor(BikeControl& bike, int wheelIndex) {
  Ref<SceneObject>& slot = bike.Particle[static_cast<size_t>(wheelIndex)];
  if (!slot) {
    const Vec3 at = bike.wheels[static_cast<size_t>(wheelIndex)].wheel->position();
    SceneObject& made = bike.scene().instantiate(bike.bikeParticles.brakeParticlePrefab, at,
                                                 Quat::identity(), &bike.node());
    made.setName("WheelParticle");
    made.addComponent<AudioSource>();
    slot = made;
  }
  return *slot;
}

}  // namespace

void BikeWheelDust::update(BikeControl& bike, int wheelIndex, const WheelHit& hit, float dt) {
  if (!bike.bikeParticles.brakeParticlePrefab) return;
  SceneObject& dust = dustFor(bike, wheelIndex);
  AudioSource& sound = *dust.getComponent<AudioSource>();
  ParticleEffect* effect = dust.getComponentInChildren<ParticleEffect>(true);
  const float sideSlip = std::fabs(hit.sidewaysSlip);
  const bool rear = wheelIndex == 1;
  bool rollingSurface = false;
  for (const BikeControl::HitGround& surface : bike.bikeSetting.hitGround) {
    // The loop does not stop at a match, so with repeated tags the last matching row decides
    // rollingSurface.
    if (!hit.collider || !hit.collider->compareTag(surface.tag)) continue;
    rollingSurface = surface.grounded;
    if ((bike.brake || sideSlip > 0.5f) && bike.speed > 1.0f) {
      // A skid clip replaces the current one at once, while the rolling clip waits until the
      // source is silent.
      sound.clip = surface.brakeSound;
    } else if (sound.clip != surface.groundSound && !sound.isPlaying()) {
      sound.clip = surface.groundSound;
    }
    if (effect) effect->startColor = surface.brakeColor;
  }
  if (rollingSurface && bike.speed > 5.0f && !bike.brake) {
    sound.volume = 0.5f;
    if (!sound.isPlaying()) sound.play();
  } else if (!(bike.brake || sideSlip > 0.6f) || bike.speed <= 1.0f) {
    if (effect) effect->stop();
    // At dt 0.02 the factor is 0.2, so each call removes a fifth of the remaining volume.
    sound.volume = math::lerp(sound.volume, 0.0f, dt * 10.0f);
  } else if (bike.accel < 0.0f || rear) {
    if (!sound.isPlaying()) sound.play();
    if (effect && Constants::Current_Mode != ModeNumber::FreeRide && !effect->isEmitting())
      effect->play();
    // Speed 30 gives volume 0.5, and from 60 up it is full.
    sound.volume = math::clamp(bike.speed / 60.0f, 0.0f, 1.0f);
  }
}

}  // namespace dg
