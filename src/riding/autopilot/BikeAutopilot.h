#pragma once
// Rides a player bike around its route with nothing but the inputs the riding buttons write
// (accelFwd, steerAmount, brake, shift), so tests, the headless ride and the benchmarks drive
// the bike exactly as a player would.
//
// Each physics step it aims at a point a speed-dependent distance ahead along the line of the
// bike's coming route points (AutopilotRoute; straight at a route point it is beside but has
// not passed through), steers toward it with a dead band (not in the air), and keeps the
// lowest of the speeds the bends, the turn toward the aim, the jumps, the crests and the
// obstacles ahead allow, with throttle and hand brake pulses. It fires the shift boost on
// straights, steers round hurdles and mud patches (AutopilotObstacles), takes a race track's
// loop on its lane when it can reach the loop fast enough (AutopilotHazards), backs out after two
// seconds stuck once the ride has released the bike, and lets go of everything while the
// rider is down.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "riding/autopilot/AutopilotHazards.h"
#include "riding/autopilot/AutopilotObstacles.h"
#include "riding/autopilot/AutopilotRoute.h"

namespace dg {

class BikeControl;
class BikePosManager;
class Node;

struct AutopilotTuning {
  float cruiseSpeed = 120.0f;      // game speed units on a straight
  float slowestSpeed = 12.0f;      // game speed units it never brakes below
  float lateralGrip = 7.0f;        // m/s^2 it asks of tyres of stiffness 1 in a bend
  float braking = 4.0f;            // m/s^2 it counts on when braking for a bend
  float stuntBraking = 4.0f;       // the same on a stunt course
  float openGroundGrip = 4.5f;     // grip it asks on open ground (free ride), off any road
  float openGroundBraking = 2.0f;  // and braking it counts on there
  float lookAhead = 60.0f;         // metres of route looked at for bends, at least
  float aimBase = 6.0f;            // metres ahead along the route it aims, at rest
  float aimPerSpeed = 0.6f;        // more metres of aim per metre per second of speed
  float maxAim = 25.0f;            // metres ahead it aims at most
  float passAim = 16.0f;           // and while it swings round an obstacle
  float steerDeadBand = 3.0f;      // degrees of heading error left alone
  float fullLockError = 30.0f;     // degrees of heading error that take full lock
  float jumpSpeed = 60.0f;         // game speed units over a jump ("AIJump" zone)
  float loopSpeed = 45.0f;         // game speed units held on a loop lane's run-up
  float loopEntry = 40.0f;         // game speed units at a loop's foot below which it rides by
  float loopGain = 2.0f;           // m/s^2 it counts on to speed up for a loop ahead
  float hurdleClearance = 3.0f;    // metres kept from a hurdle's side
  float mudClearance = 1.0f;       // metres kept from a mud patch's side
  float hurdleLookAhead = 30.0f;   // metres ahead that obstacles are looked for, at least
  float hurdleWarning = 4.0f;      // seconds ahead that obstacles are looked for
  float reactionTime = 0.5f;       // seconds before a swing round an obstacle takes effect
  float swingGripShare = 0.5f;     // share of the grip it counts on to swing round an obstacle
  float easeSeconds = 1.2f;        // seconds of riding over which it eases over to a passing line
  float minEase = 8.0f;            // metres over which it eases over, at least
  float maxEase = 40.0f;           // and at most
  float mudEntrySpeed = 13.0f;     // game speed units below which mud does not bog the bike down
  float mudBraking = 2.5f;         // m/s^2 it counts on when slowing for mud, on any slope
  float roadEdgeMargin = 2.5f;     // metres between the route gates' ends and the usable road
  float boostMargin = 8.0f;        // game speed units below the speed allowed that fire the boost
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
  AutopilotObstacles::Settings obstacleSettings(float metresPerSecond) const;
  AutopilotHazards::LoopApproach loopApproach(float metresPerSecond, float ahead,
                                              float maxAim) const;
  float roadHalfWidth() const;
  float speedLimit(float headingError);
  float turnSpeed(float headingError) const;
  float lookAhead() const;
  float braking() const;
  float grip() const;
  void steerToward(float headingError);
  void holdSpeed(float allowed);
  bool recoverIfStuck(float headingError, float dt);
  void release();

  AutopilotRoute route_;
  AutopilotHazards hazards_;
  AutopilotObstacles obstacles_;
  Vec3 aim_;
  float allowed_ = 0.0f;
  float stuckTime_ = 0.0f;
  float reverseTime_ = 0.0f;
  float scanTime_ = 0.0f;
  float crestLimit_ = 0.0f;
  float obstacleSpeed_ = 0.0f;
  float loopLimit_ = 0.0f;  // m/s on or before the loop lane it takes
  int crestStep_ = 0;
};

}  // namespace dg
