/*
 * Turns the bike's boost state into torque, drag, sound and flames, one call at a time. An
 * ordinary bike goes through a charge cycle in which powerShift is the charge and shifmotor the
 * permission to fire; a PVP bike just follows Boosted. Both paths share the sound and flame
 * helpers, which move gradually on each call and so rely on being called repeatedly.
 */
#include "riding/BikeBoostEffects.h"

#include <array>

#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeControl.h"

namespace dg {

namespace {
// The nitro hiss and its three layers, which always fade together.
std::array<AudioSource*, 4> nitroSources(BikeControl& bike) {
  BikeControl::BikeSounds& s = bike.bikeSounds;
  // All four sources are dereferenced, so each must be assigned.
  return {&*s.nitro, &*s.NOSSound1, &*s.NOSSound2, &*s.NOSSound3};
}
}  // namespace

void BikeBoostEffects::step(BikeControl& bike, float dt) {
  if (bike.IsPVPMode) {
    pvpBoost(bike, dt);
  } else {
    shiftBoost(bike, dt);
  }
}

void BikeBoostEffects::shiftBoost(BikeControl& bike, float dt) {
  Rigidbody& body = *bike.myRigidbody;
  if (bike.shift && bike.currentGear >= 2 && bike.speed > 30.0f && bike.shifmotor) {
    bike.shifting = true;
    // Running empty withdraws the permission, so holding the button cannot fire again on a trickle
    // of charge. From 0 the charge must pass 20, a little over 4 s of dt at 5 per second. Letting
    // go at 60 keeps the permission, and the boost can resume at once.
    if (bike.powerShift == 0.0f) bike.shifmotor = false;
    // Stronger angular drag damps the bike's turning during the boost; the recharge path sets it
    // back to 10.
    body.setAngularDrag(30.0f);
    bike.powerShift = math::moveTowards(bike.powerShift, 0.0f, dt * 10.0f);
    nitroOn(bike, dt);
    bike.curTorque =
        bike.powerShift > 0.0f ? bike.bikeSetting.shiftPower : bike.bikeSetting.bikePower;
    flamesOn(bike, dt);
    return;
  }
  bike.shifting = false;
  if (bike.powerShift > 20.0f) bike.shifmotor = true;
  body.setAngularDrag(10.0f);
  nitroFadeOut(bike, dt);
  bike.powerShift = math::moveTowards(bike.powerShift, 150.0f, dt * 5.0f);
  bike.curTorque = bike.bikeSetting.bikePower;
  flamesOff(bike);
}

void BikeBoostEffects::pvpBoost(BikeControl& bike, float dt) {
  if (bike.Boosted) {
    nitroOn(bike, dt);
    flamesOn(bike, dt);
  } else {
    nitroStop(bike);
    flamesOff(bike);
  }
}

void BikeBoostEffects::nitroOn(BikeControl& bike, float dt) {
  BikeControl::BikeSounds& s = bike.bikeSounds;
  // All layers copy the volume worked out from nitro: at 0.5 with a dt of 0.02 it rises to 0.6.
  const float volume = math::lerp(s.nitro->volume, 1.0f, dt * 10.0f);
  for (AudioSource* source : nitroSources(bike)) source->volume = volume;
  if (s.nitro->isPlaying()) return;
  // NOSSound2 stands for the three layers, which are started together.
  if (!s.NOSSound2->isPlaying()) {
    s.NOSSound2->play();
    s.NOSSound3->play();
    s.NOSSound1->play();
  }
  s.nitro->play();
}

void BikeBoostEffects::nitroFadeOut(BikeControl& bike, float dt) {
  // Full volume fades out in 0.5 s of dt. The value lands exactly on 0, so the comparison below
  // works and the silent sources are stopped.
  const float volume = math::moveTowards(bike.bikeSounds.nitro->volume, 0.0f, dt * 2.0f);
  for (AudioSource* source : nitroSources(bike)) source->volume = volume;
  if (volume == 0.0f) nitroStop(bike);
}

void BikeBoostEffects::nitroStop(BikeControl& bike) {
  for (AudioSource* source : nitroSources(bike)) {
    if (source->isPlaying()) source->stop();
  }
}

void BikeBoostEffects::flamesOn(BikeControl& bike, float dt) {
  const bool smallDevice = bike.application().systemMemorySizeMB() <= 2049;
  const float wanted = bike.powerShift > 0.0f ? 50.0f : 0.0f;
  for (ParticleEffect* flame :
       {&*bike.bikeParticles.shiftParticle1, &*bike.bikeParticles.shiftParticle2}) {
    if (smallDevice) {
      flame->emissionRate = 50.0f;
      flame->startLifetime = 0.15f;
      flame->maxParticles = 50;
    }
    // Starting from 0 with a dt of 0.02, the rate goes to 10 on the first call and then closes in
    // on 50.
    flame->emissionRate = math::lerp(flame->emissionRate, wanted, dt * 10.0f);
  }
}

void BikeBoostEffects::flamesOff(BikeControl& bike) {
  bike.bikeParticles.shiftParticle1->emissionRate = 0.0f;
  bike.bikeParticles.shiftParticle2->emissionRate = 0.0f;
}

}  // namespace dg
