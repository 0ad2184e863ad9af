#pragma once
// What the autopilot slows down for besides bends and obstacles: jumps (zones tagged "AIJump")
// to be taken at a speed the landing allows, and crests of the ground ahead that would throw
// the bike into the air at speed. On a stunt course each set piece's "AIJump" zone also lays
// down the line to ride it on: from the zone's near end straight along it to its far end,
// where the set piece's trigger is. On a race track a loop stands on a lane of its own
// beside the road (its run-up a zone tagged "LoopLane"): the bike takes it when it can reach
// the loop's foot fast enough to be carried round, and rides on along the road otherwise.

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

  // How the bike takes a loop's lane (speeds in m/s, rates in m/s^2).
  struct LoopApproach {
    float speed = 0.0f;      // metres per second now
    float entry = 0.0f;      // lowest speed at the loop's foot it takes the loop at
    float held = 0.0f;       // the speed it holds on the lane's run-up
    float gain = 0.0f;       // acceleration it counts on to reach `entry`
    float braking = 0.0f;    // to slow to `held`
    float aimAhead = 0.0f;   // metres along the lane it aims
    float lookAhead = 0.0f;  // metres ahead that lanes are looked for
  };
  // The lane taken: where to aim and the speed allowed from here.
  struct LoopLane {
    Vec3 aim;
    float speed = 0.0f;
  };
  // The nearest loop lane ahead, laid the way the bike rides, when the bike is on its run-up
  // or before it and can reach its foot at `entry` or more; none otherwise.
  std::optional<LoopLane> loopLane(const Vec3& position, const Vec3& heading,
                                   const LoopApproach& how) const;

 private:
  std::vector<Ref<SceneObject>> jumps_;
  std::vector<Ref<SceneObject>> loopLanes_;
  std::vector<float> heights_;
};

}  // namespace dg
