#pragma once
// Rides a player bike around its route with nothing but the inputs the riding buttons write
// (accelFwd, steerAmount, brake, shift), so tests, the headless ride and the benchmarks drive
// the bike exactly as a player would.
//
// Each physics step it aims at a point a speed-dependent distance ahead along the line of the
// bike's coming route points (AutopilotRoute; straight at a route point it is beside but has
// not passed through), steers toward it with a dead band (not in the air), and keeps the
// lowest of the speeds the bends, the turn toward the aim, the jumps and the crests ahead
// allow, with throttle and brake pulses. It fires the shift boost on straights, steers round
// hurdles near its line, backs out after two seconds stuck, and lets go of everything while
// the rider is down.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "riding/autopilot/AutopilotHazards.h"
#include "riding/autopilot/AutopilotRoute.h"

namespace dg {

class BikeControl;
class BikePosManager;
class Node;

struct AutopilotTuning {
  float cruiseSpeed = 120.0f;     // game speed units on a straight
  float slowestSpeed = 12.0f;     // game speed units it never brakes below
  float lateralGrip = 4.5f;       // m/s^2 it asks of tyres of stiffness 1 in a bend
  float braking = 2.0f;           // m/s^2 it counts on when braking for a bend
  float stuntBraking = 3.0f;      // the same on a stunt course
  float lookAhead = 60.0f;        // metres of route looked at for bends, at least
  float aimBase = 6.0f;           // metres ahead along the route it aims, at rest
  float aimPerSpeed = 0.6f;       // more metres of aim per metre per second of speed
  float maxAim = 25.0f;           // metres ahead it aims at most
  float steerDeadBand = 3.0f;     // degrees of heading error left alone
  float fullLockError = 30.0f;    // degrees of heading error that take full lock
  float jumpSpeed = 30.0f;        // game speed units over a jump ("AIJump" zone)
  float hurdleClearance = 2.6f;   // metres kept from a hurdle's side
  float hurdleLookAhead = 30.0f;  // metres ahead that hurdles are looked for, at least
  float hurdleWarning = 4.0f;     // seconds ahead that hurdles are looked for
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

  // Where it aims and the speed it keeps this step (for tests and debugging).
  Vec3 aimPoint() const { return aim_; }
  float speedAllowed() const { return allowed_; }

 private:
  float speedLimit(float headingError);
  float turnSpeed(float headingError) const;
  float lookAhead() const;
  float braking() const;
  void steerToward(float headingError);
  void holdSpeed(float allowed);
  bool recoverIfStuck(float headingError, float dt);
  void release();

  AutopilotRoute route_;
  AutopilotHazards hazards_;
  Vec3 aim_;
  float allowed_ = 0.0f;
  float stuckTime_ = 0.0f;
  float reverseTime_ = 0.0f;
  float scanTime_ = 0.0f;
  float crestLimit_ = 0.0f;
  float hurdleSpeed_ = 0.0f;
  int crestStep_ = 0;
};

}  // namespace dg
