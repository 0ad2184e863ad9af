#pragma once
// A particle emitter on an object: while emitting it spawns particles at emissionRate per
// second (scaled time), up to maxParticles alive, each living startLifetime seconds, leaving
// its node in a cone around the node's forward axis with startSpeed, falling with gravity
// times gravityModifier, fading out over its life. Particles live in world space. The
// simulation runs headless too, so game code and tests can ask what is alive.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace dg {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 1.0f;
  Color color;
};

class ParticleEffect : public Component {
 public:
  float emissionRate = 10.0f;
  float startLifetime = 1.0f;
  float startSpeed = 2.0f;
  float startSize = 0.5f;
  Color startColor = Color::white();
  int maxParticles = 100;
  float gravityModifier = 0.0f;
  float coneAngle = 25.0f;   // degrees around the forward axis
  float shapeRadius = 0.1f;  // spawn disc radius
  bool playOnAwake = true;
  // Growth of a particle's size over its life (1 keeps it).
  float endSizeFactor = 2.0f;
  // Each particle's start size and brightness drawn within this fraction of the set ones
  // (0: every particle alike), so a spray of clods or grit is not a string of equal dots.
  float sizeVariation = 0.0f;
  float colorVariation = 0.0f;

  void play();
  // Stops emitting; particles alive live out their time.
  void stop();
  void clear() { particles_.clear(); }
  bool isEmitting() const { return emitting_; }
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Moves the simulation on (the particle world calls this every frame). Effects draw from
  // their own random source so visuals never shift the game's random sequence.
  void simulate(float dt, Random& random);

  void onEnable() override;
  void onDisable() override;
  void leaveSceneSystems() override;
  void joinSceneSystems() override;

 private:
  void spawn(Random& random);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float spawnDebt_ = 0.0f;
};

}  // namespace dg
