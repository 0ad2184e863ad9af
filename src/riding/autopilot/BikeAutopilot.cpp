#include "riding/autopilot/BikeAutopilot.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr float kGameUnitsPerMetrePerSecond = 2.7f;
constexpr int kCrestSampleSteps = 5;  // the ground ahead is sampled every fifth step

Vec3 flat(const Vec3& v) {
  return {v.x, 0.0f, v.z};
}

// Heading error in degrees: positive when the target lies to the right.
float headingTo(const Node& from, const Vec3& target) {
  const Vec3 to = flat(target - from.position());
  return std::atan2(dot(to, flat(from.right())), dot(to, flat(from.forward()))) * math::kRadToDeg;
}

}  // namespace

void BikeAutopilot::onEnable() {
  stuckTime_ = reverseTime_ = scanTime_ = 0.0f;
  crestStep_ = 0;
}

void BikeAutopilot::onDisable() {
  if (bike) release();
}

void BikeAutopilot::fixedUpdate() {
  BikeControl& b = *bike;
  if (b.crash) {
    release();
    stuckTime_ = reverseTime_ = 0.0f;
    return;
  }
  const float dt = time().deltaTime();
  scanTime_ -= dt;
  if (scanTime_ <= 0.0f) {
    hazards_.scan(scene());
    scanTime_ = 1.0f;
  }
  const Node& self = b.node();
  const bool loops = Constants::Current_Mode != ModeNumber::Stunt &&
                     tracker->Current_Lap + 1.0f < tracker->Max_Laps;
  route_.update(*tracker, self, finish.get(), loops, lookAhead());
  const float ahead = tuning.aimBase + b.speed / kGameUnitsPerMetrePerSecond * tuning.aimPerSpeed;
  const Vec3 target =
      route_.besideNextPoint() ? route_.nextPoint() : route_.along(std::fmin(ahead, tuning.maxAim));
  const float metresPerSecond = b.speed / kGameUnitsPerMetrePerSecond;
  const AutopilotHazards::Pass pass = hazards_.passHurdles(
      self.position(), route_, {target.x, self.position().y, target.z}, tuning.hurdleClearance,
      std::fmax(tuning.hurdleLookAhead, metresPerSecond * tuning.hurdleWarning),
      tuning.lateralGrip * b.bikeSetting.stiffness,
      tuning.cruiseSpeed / kGameUnitsPerMetrePerSecond);
  aim_ = pass.aim;
  hurdleSpeed_ = pass.speed;
  const float error = headingTo(self, aim_);
  if (recoverIfStuck(error, dt)) return;
  steerToward(b.grounded ? error : 0.0f);
  allowed_ = speedLimit(error);
  holdSpeed(allowed_);
}

// The lowest of what the bends, the turn toward the aim, the jumps and the crests ahead allow,
// in game units.
float BikeAutopilot::speedLimit(float headingError) {
  const BikeControl& b = *bike;
  const float cruise = tuning.cruiseSpeed / kGameUnitsPerMetrePerSecond;
  const float grip = tuning.lateralGrip * b.bikeSetting.stiffness;
  if (crestStep_-- <= 0) {
    // Stunt courses are ramps to be ridden over at speed: no slowing for their crests there.
    const bool stuntCourse = Constants::Current_Mode == ModeNumber::Stunt;
    crestLimit_ = stuntCourse
                      ? cruise
                      : hazards_.crestSpeed(scene().system<PhysicsWorld>(), b.myRigidbody.get(),
                                            route_, b.node().position().y, braking(), cruise);
    crestStep_ = kCrestSampleSteps;
  }
  const float metresPerSecond =
      std::min({hurdleSpeed_,
                route_.bendSpeed(
                    {grip, braking(), cruise, tuning.aimBase, tuning.aimPerSpeed, tuning.maxAim}),
                crestLimit_,
                hazards_.jumpSpeed(b.node().position(), b.node().forward(),
                                   tuning.jumpSpeed / kGameUnitsPerMetrePerSecond, braking(),
                                   lookAhead(), cruise)});
  return std::fmin(metresPerSecond * kGameUnitsPerMetrePerSecond, turnSpeed(headingError));
}

// The braking it counts on: stunt courses need their speed for the ramps, so it brakes late.
float BikeAutopilot::braking() const {
  return Constants::Current_Mode == ModeNumber::Stunt ? tuning.stuntBraking : tuning.braking;
}

// Far enough to see a bend in time to brake for it from the current speed.
float BikeAutopilot::lookAhead() const {
  const float v = bike->speed / kGameUnitsPerMetrePerSecond;
  return std::fmax(tuning.lookAhead, 1.3f * v * v / (2.0f * braking()) + 10.0f);
}

// The speed at which the circle from the bike's heading through the aim can be ridden.
float BikeAutopilot::turnSpeed(float headingError) const {
  const float error = std::fabs(headingError) * math::kDegToRad;
  if (error < 0.05f) return tuning.cruiseSpeed;
  const float d = distance(flat(bike->node().position()), flat(aim_));
  const float radius = error >= math::kPi * 0.5f ? d * 0.5f : d / (2.0f * std::sin(error));
  const float grip = tuning.lateralGrip * bike->bikeSetting.stiffness;
  return std::sqrt(grip * std::fmax(radius, 1.0f)) * kGameUnitsPerMetrePerSecond;
}

// The buttons only press fully, but the bike eases its steering toward them, so pressing and
// letting go keeps the bike's smoothed steer near a share of full lock that grows with the
// heading error.
void BikeAutopilot::steerToward(float headingError) {
  BikeControl& b = *bike;
  float wanted = 0.0f;
  if (std::fabs(headingError) > tuning.steerDeadBand) {
    wanted = math::clamp(headingError / tuning.fullLockError, -1.0f, 1.0f);
  }
  if (b.steer < wanted - 0.1f) {
    b.steerAmount = 1.0f;
  } else if (b.steer > wanted + 0.1f) {
    b.steerAmount = -1.0f;
  } else {
    b.steerAmount = wanted > 0.5f ? 1.0f : (wanted < -0.5f ? -1.0f : 0.0f);
  }
}

// Slows down with the hand brake alone, which brakes the rear wheel and leaves the front one
// rolling free (as the throttle left it), so the bike still steers. Letting go of the throttle
// brakes both wheels and the back control brakes them harder: either locks the front wheel,
// which then no longer steers, and the back control in a forward gear drives the locked wheel
// again, so at speed it even speeds the bike up.
void BikeAutopilot::holdSpeed(float allowed) {
  BikeControl& b = *bike;
  allowed = std::fmax(allowed, tuning.slowestSpeed);
  b.brake = b.speed > allowed;
  b.accelFwd = b.brake ? 0.0f : 1.0f;
  b.shift = b.accelFwd == 1.0f && b.steerAmount == 0.0f && allowed >= tuning.cruiseSpeed * 0.95f;
}

// Backs out, nose swinging toward the aim, after two seconds without progress.
bool BikeAutopilot::recoverIfStuck(float headingError, float dt) {
  BikeControl& b = *bike;
  stuckTime_ = (b.speed < 3.0f && b.accelFwd == 1.0f) ? stuckTime_ + dt : 0.0f;
  if (stuckTime_ > 2.0f) {
    reverseTime_ = 2.5f;
    stuckTime_ = 0.0f;
  }
  if (reverseTime_ <= 0.0f) return false;
  reverseTime_ -= dt;
  b.accelFwd = reverseTime_ > 0.0f ? -1.0f : 1.0f;
  b.shift = false;
  b.brake = false;
  b.steerAmount = headingError > 0.0f ? -1.0f : 1.0f;
  return true;
}

void BikeAutopilot::release() {
  BikeControl& b = *bike;
  b.accelFwd = 0.0f;
  b.steerAmount = 0.0f;
  b.brake = false;
  b.shift = false;
}

}  // namespace dg
