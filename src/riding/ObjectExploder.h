#pragma once
// Oil drums that scatter when the player rides into them. On a standing group tagged "Drum"
// (a trigger round the drums), the player's collider entering makes a copy of the `Drums`
// template (the loose drums, each a rigid body) at the group's position and rotation, pushes
// its drums on with the bike's motion and hides the standing group, so it scatters once. An
// object tagged "Tyre" does nothing, whatever it holds.
//
// The physics stays bounded: each scattered group goes away after ScatteredPieces::kLifetime
// seconds (its drums asleep on the ground long before), and the scene never holds more than
// kMaxLivePieces loose drums: a new group first removes the oldest ones.

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"

namespace dg {

class SceneObject;
class ScatteredPieces;

class ObjectExploder : public Behaviour {
 public:
  static constexpr int kMaxLivePieces = 24;
  // Of the bike's velocity a drum takes on, and how fast drums fly apart and up (m/s).
  static constexpr float kCarry = 0.8f;
  static constexpr float kSpread = 2.5f;
  static constexpr float kLift = 1.5f;

  Prefab Tyres;  // scene data: a tyre stack's pieces, which nothing scatters
  Prefab Drums;  // scene data: the loose drums, laid out as the standing group

  void onTriggerEnter(Collider& other) override;

 private:
  void makeRoomFor(const ScatteredPieces& fresh);
  void push(SceneObject& group, const Vec3& bikeVelocity);
};

// On a scattered group: removes it kLifetime seconds after it was made.
class ScatteredPieces : public Behaviour {
 public:
  static constexpr float kLifetime = 25.0f;

  float age() const { return age_; }
  void update() override;

 private:
  float age_ = 0.0f;
};

}  // namespace dg
