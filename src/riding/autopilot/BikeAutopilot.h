#pragma once
// Rides a player bike around its route with nothing but the inputs the riding buttons write
// (accelFwd, steerAmount, brake, shift), so tests, the headless ride and the benchmarks drive
// the bike exactly as a player would.
//
// Each physics step it aims at a point on the route ahead (the next route point of the bike's
// BikePosManager, blended toward the one after as it closes in, or the finish once every point
// is passed), steers toward it with a dead band, keeps a speed the coming bend allows (throttle
// or brake pulses, slowing for tight bends and for an aim it must turn hard toward), fires the shift boost on straights, steers around objects tagged "Hurdle"
// near its line, and backs out when it is stuck or has overshot a point. While the rider is
// down it lets go of everything.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class BikeControl;
class BikePosManager;
class Node;
class SceneObject;

struct AutopilotTuning {
  float cruiseSpeed = 110.0f;      // game speed units on a straight
  float slowestSpeed = 12.0f;      // game speed units it never brakes below
  float lateralGrip = 4.5f;        // m/s^2 it asks of the tyres in a bend
  float braking = 3.5f;            // m/s^2 it counts on when braking for a bend
  float lookAhead = 60.0f;         // metres of route looked at for bends
  float steerDeadBand = 3.0f;      // degrees of heading error left alone
  float blendDistance = 14.0f;     // metres from a point where the aim moves on to the next
  float hurdleClearance = 2.6f;    // metres kept from a hurdle's side
  float hurdleLookAhead = 30.0f;   // metres ahead that hurdles are looked for
};

class BikeAutopilot : public Behaviour {
 public:
  Ref<BikeControl> bike;
  Ref<BikePosManager> tracker;
  Ref<Node> finish;  // optional: ridden to once every route point is passed
  AutopilotTuning tuning;

  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;

  // Where it aims this step (for tests and debugging).
  Vec3 aimPoint() const { return aim_; }

 private:
  Vec3 routeAim(const Vec3& position) const;
  Vec3 avoidHurdles(const Vec3& position, const Vec3& aim);
  float allowedSpeed(const Vec3& position) const;
  float turnSpeed(float headingError, const Vec3& position) const;
  void steerToward(float headingError);
  void holdSpeed(float allowed);
  bool recoverIfStuck(float headingError, float dt);
  void release();
  void findHurdles();

  Vec3 aim_;
  float stuckTime_ = 0.0f;
  float reverseTime_ = 0.0f;
  float hurdleScan_ = 0.0f;
  std::vector<Ref<SceneObject>> hurdles_;
};

}  // namespace dg
