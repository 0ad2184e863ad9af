#pragma once
// What the autopilot looks out for besides the route: knockout hurdles (objects tagged
// "Hurdle") to steer around, jumps (zones tagged "AIJump") to take gently, and crests of the
// ground ahead that would throw the bike into the air at speed.
//
// A hurdle is passed on the side that keeps the bike nearest both its own line and the route
// (the middle of the road), and once a side is chosen it is kept until the hurdle is behind.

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
  // Finds the hurdles and jump zones that are active now.
  void scan(const Scene& scene);

  // Where to aim to pass the nearest hurdle on the route within `lookAhead` metres,
  // `clearance` metres from its side, and the speed (m/s) from which the bike can still swing
  // out to that line with `grip` m/s^2 of sideways grip; without a hurdle, `aim` and `cruise`.
  struct Pass {
    Vec3 aim;
    float speed = 0.0f;
  };
  Pass passHurdles(const Vec3& position, const AutopilotRoute& route, const Vec3& aim,
                   float clearance, float lookAhead, float grip, float cruise);
  // Metres per second from which the bike can brake to `jumpSpeed` before the next jump zone.
  float jumpSpeed(const Vec3& position, const Vec3& heading, float jumpSpeed, float braking,
                  float lookAhead, float cruise) const;
  // Samples the ground along the line ahead and returns the speed (m/s) at which no crest on
  // it lifts the wheels, reachable by braking.
  float crestSpeed(PhysicsWorld& world, const Rigidbody* bike, const AutopilotRoute& route,
                   float height, float braking, float cruise);

 private:
  std::vector<Ref<SceneObject>> hurdles_;
  Ref<SceneObject> passing_;  // the hurdle being passed, on passSide_ of the route
  float passSide_ = 0.0f;
  std::vector<Ref<SceneObject>> jumps_;
  std::vector<float> heights_;
};

}  // namespace dg
