/*
 * Each effect owns its particles and carries them from spawn to expiry. Enabling it joins the
 * scene's ParticleWorld, whose frame step calls simulate(); disabling it stops emission, clears
 * the particles and leaves again.
 */
#include "platform/fx/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/fx/ParticleWorld.h"

namespace dg {

void ParticleEffect::play() {
  emitting_ = true;
}

void ParticleEffect::stop() {
  emitting_ = false;
  // Drops the unspent fraction, so the next play() starts counting from zero.
  spawnDebt_ = 0.0f;
}

void ParticleEffect::spawn(Random& random) {
  const Node& n = node();
  // A direction within the cone around forward, and a start point on the emitter's disc.
  const float spread = std::tan(coneAngle * math::kDegToRad);
  // At 25 degrees spread is about 0.47, so x and y lie within 0.47 either way of a forward length
  // of 1 before normalizing.
  const Vec3 local{random.range(-spread, spread), random.range(-spread, spread), 1.0f};
  const Vec3 offset{random.range(-shapeRadius, shapeRadius),
                    random.range(-shapeRadius, shapeRadius), 0};
  Particle p;
  p.position = n.transformPoint(offset);
  p.velocity = n.transformDirection(local.normalized()) * startSpeed;
  p.lifetime = startLifetime;
  p.size = startSize;
  p.color = startColor;
  if (sizeVariation > 0.0f) p.size *= 1.0f + random.range(-sizeVariation, sizeVariation);
  if (colorVariation > 0.0f) {
    // The floor keeps a variation above 1 from giving negative colors.
    const float shade = std::max(0.0f, 1.0f + random.range(-colorVariation, colorVariation));
    p.color = Color{p.color.r * shade, p.color.g * shade, p.color.b * shade, p.color.a};
  }
  particles_.push_back(p);
}

void ParticleEffect::simulate(float dt, Random& random) {
  if (dt <= 0.0f) return;
  const Vec3 gravity{0.0f, -9.81f * gravityModifier, 0.0f};
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before spawning, so their places under maxParticles are free in the same
  // step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  // Carries fractions between frames: at rate 10 a step of 0.25 s adds 2.5, so two spawn and 0.5
  // stays.
  spawnDebt_ += emissionRate * dt;
  while (spawnDebt_ >= 1.0f) {
    // Paid even when the effect is full, so no burst builds up to be released later.
    spawnDebt_ -= 1.0f;
    if (static_cast<int>(particles_.size()) < maxParticles) spawn(random);
  }
}

void ParticleEffect::onEnable() {
  joinSceneSystems();
  if (playOnAwake) play();
}

void ParticleEffect::onDisable() {
  stop();
  clear();
  leaveSceneSystems();
}

void ParticleEffect::joinSceneSystems() {
  scene().system<ParticleWorld>().effects().add(*this);
}
void ParticleEffect::leaveSceneSystems() {
  scene().system<ParticleWorld>().effects().remove(*this);
}

}  // namespace dg
