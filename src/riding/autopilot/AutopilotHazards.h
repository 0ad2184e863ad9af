#pragma once
// What the autopilot slows down for besides bends and obstacles: jumps (zones tagged "AIJump")
// to be taken at a speed the landing allows, and crests of the ground ahead that would throw
// the bike into the air at speed. On a stunt course each set piece's "AIJump" zone also lays
// down the line to ride it on: from the zone's near end straight along it to its far end,
// where the set piece's trigger is.

#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class AutopilotRoute;
class PhysicsWorld;
class Rigidbody;
class Scene;
class SceneObject;

class AutopilotHazards {
 public:
  // Finds the jump zones that are active now.
  void scan(const Scene& scene);

  // Metres per second from which the bike can brake to `jumpSpeed` before the next jump zone.
  float jumpSpeed(const Vec3& position, const Vec3& heading, float jumpSpeed, float braking,
                  float lookAhead, float cruise) const;
  // Samples the ground along the line ahead and returns the speed (m/s) at which no crest on
  // it lifts the wheels, reachable by braking.
  float crestSpeed(PhysicsWorld& world, const Rigidbody* bike, const AutopilotRoute& route,
                   float height, float braking, float cruise);
  // Where to aim, `aimAhead` metres along the line of the nearest zone ahead (within lookAhead,
  // laid the way the bike rides, and before the next route point `next`), so the bike comes
  // onto its line and rides it to its end; none without such a zone.
  std::optional<Vec3> lineThrough(const Vec3& position, const Vec3& heading, const Vec3& next,
                                  float aimAhead, float lookAhead) const;

 private:
  std::vector<Ref<SceneObject>> jumps_;
  std::vector<float> heights_;
};

}  // namespace dg
