#include "riding/autopilot/BikeAutopilot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/BoxCollider.h"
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
    obstacles_.scan(scene());
    scanTime_ = 1.0f;
  }
  const Node& self = b.node();
  // A lap course runs on round through its finish, so the bends just before the finish count
  // on the last lap too. A stunt course ends at its finish; free ride has no route points, only
  // the target it is given.
  const bool loops = Constants::Current_Mode != ModeNumber::Stunt && !tracker->Waypoints.empty();
  route_.update(*tracker, self, finish.get(), loops, lookAhead());
  const float metresPerSecond = b.speed / kGameUnitsPerMetrePerSecond;
  const AutopilotObstacles::Plan plan = obstacles_.plan(
      self.position(), self.forward(), metresPerSecond, route_, obstacleSettings(metresPerSecond));
  if (plan.pass) {
    const float ease =
        math::clamp(metresPerSecond * tuning.easeSeconds, tuning.minEase, tuning.maxEase);
    route_.moveOver(plan.from, plan.to, plan.line, ease, ease);
  }
  obstacleSpeed_ = std::fmin(plan.mudSpeed, plan.swingSpeed);
  // Swinging round an obstacle it aims closer, so the bike keeps to the line it eases over on.
  const float maxAim = plan.pass ? std::fmin(tuning.maxAim, tuning.passAim) : tuning.maxAim;
  const float ahead = tuning.aimBase + metresPerSecond * tuning.aimPerSpeed;
  Vec3 target =
      route_.besideNextPoint() ? route_.nextPoint() : route_.along(std::fmin(ahead, maxAim));
  loopLimit_ = tuning.cruiseSpeed / kGameUnitsPerMetrePerSecond;
  if (Constants::Current_Mode == ModeNumber::Stunt) {
    // A stunt course: lined up on each set piece between here and the next gate.
    const std::optional<Vec3> line = hazards_.lineThrough(
        self.position(), self.forward(), route_.nextPoint(), std::fmin(ahead, maxAim), lookAhead());
    if (line) target = *line;
  } else if (const std::optional<AutopilotHazards::LoopLane> lane = hazards_.loopLane(
                 self.position(), self.forward(), loopApproach(metresPerSecond, ahead, maxAim))) {
    target = lane->aim;
    loopLimit_ = lane->speed;
  }
  aim_ = {target.x, self.position().y, target.z};
  const float error = headingTo(self, aim_);
  if (recoverIfStuck(error, dt)) return;
  steerToward(b.grounded ? error : 0.0f);
  allowed_ = speedLimit(error);
  holdSpeed(allowed_);
}

AutopilotHazards::LoopApproach BikeAutopilot::loopApproach(float metresPerSecond, float ahead,
                                                           float maxAim) const {
  AutopilotHazards::LoopApproach how;
  how.speed = metresPerSecond;
  how.entry = tuning.loopEntry / kGameUnitsPerMetrePerSecond;
  how.held = tuning.loopSpeed / kGameUnitsPerMetrePerSecond;
  how.gain = tuning.loopGain;
  how.braking = braking();
  how.aimAhead = std::fmin(ahead, maxAim);
  how.lookAhead = lookAhead();
  return how;
}

AutopilotObstacles::Settings BikeAutopilot::obstacleSettings(float metresPerSecond) const {
  AutopilotObstacles::Settings s;
  s.hurdleClearance = tuning.hurdleClearance;
  s.mudClearance = tuning.mudClearance;
  s.lookAhead = std::fmax(tuning.hurdleLookAhead, metresPerSecond * tuning.hurdleWarning);
  s.roadHalfWidth = roadHalfWidth();
  s.swingGrip = tuning.swingGripShare * grip();
  s.mudBraking = tuning.mudBraking;
  s.reaction = tuning.reactionTime;
  s.mudEntrySpeed = tuning.mudEntrySpeed / kGameUnitsPerMetrePerSecond;
  s.cruise = tuning.cruiseSpeed / kGameUnitsPerMetrePerSecond;
  return s;
}

// Half the width of road it may use: the next route gate spans the road and its shoulders.
float BikeAutopilot::roadHalfWidth() const {
  constexpr float kWithoutGate = 5.0f;
  const std::vector<Ref<Node>>& gates = tracker->Waypoints;
  if (gates.empty()) return kWithoutGate;
  const Node* gate = gates[static_cast<size_t>(tracker->CurrentWayPointIndex) % gates.size()].get();
  const BoxCollider* box = gate ? gate->object().getComponent<BoxCollider>() : nullptr;
  if (!box) return kWithoutGate;
  return std::fmax(box->size().x * 0.5f - tuning.roadEdgeMargin, 1.0f);
}

// The lowest of what the bends, the turn toward the aim, the jumps, the crests, the obstacles
// and the loop lane ahead allow, in game units.
float BikeAutopilot::speedLimit(float headingError) {
  const BikeControl& b = *bike;
  const float cruise = tuning.cruiseSpeed / kGameUnitsPerMetrePerSecond;
  const float grip = this->grip();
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
      std::min({obstacleSpeed_, loopLimit_,
                route_.bendSpeed(
                    {grip, braking(), cruise, tuning.aimBase, tuning.aimPerSpeed, tuning.maxAim}),
                crestLimit_,
                hazards_.jumpSpeed(b.node().position(), b.node().forward(),
                                   tuning.jumpSpeed / kGameUnitsPerMetrePerSecond, braking(),
                                   lookAhead(), cruise)});
  return std::fmin(metresPerSecond * kGameUnitsPerMetrePerSecond, turnSpeed(headingError));
}

// The braking it counts on: stunt courses need their speed for the ramps, so it brakes late;
// open ground is rougher than a road.
float BikeAutopilot::braking() const {
  switch (Constants::Current_Mode) {
    case ModeNumber::Stunt:
      return tuning.stuntBraking;
    case ModeNumber::FreeRide:
      return tuning.openGroundBraking;
    default:
      return tuning.braking;
  }
}

// The sideways grip (m/s^2) it counts on in a bend: less on open ground than on a road.
float BikeAutopilot::grip() const {
  const bool openGround = Constants::Current_Mode == ModeNumber::FreeRide;
  return (openGround ? tuning.openGroundGrip : tuning.lateralGrip) * bike->bikeSetting.stiffness;
}

// Far enough to see a bend in time to brake for it from the current speed.
float BikeAutopilot::lookAhead() const {
  const float v = bike->speed / kGameUnitsPerMetrePerSecond;
  return std::fmax(tuning.lookAhead, 1.3f * v * v / (2.0f * braking()) + 10.0f);
}

// The speed at which the circle from the bike's heading through the aim can be ridden. When
// the aim is a route point it must pass through, with room to spare: ridden at the limit, a
// circle a little wider than planned goes round the point for ever.
float BikeAutopilot::turnSpeed(float headingError) const {
  const float kTighterCircle = route_.besideNextPoint() ? 0.5f : 1.0f;
  const float error = std::fabs(headingError) * math::kDegToRad;
  if (error < 0.05f) return tuning.cruiseSpeed;
  const float d = distance(flat(bike->node().position()), flat(aim_));
  const float radius = error >= math::kPi * 0.5f ? d * 0.5f : d / (2.0f * std::sin(error));
  return std::sqrt(grip() * std::fmax(radius * kTighterCircle, 1.0f)) * kGameUnitsPerMetrePerSecond;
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
// again, so at speed it even speeds the bike up. The boost fires on the ground with the bars
// nearly straight while the bike is well below the speed allowed: its charge is best spent
// gaining speed, not holding it.
void BikeAutopilot::holdSpeed(float allowed) {
  BikeControl& b = *bike;
  constexpr float kStraightBars = 0.3f;
  // The gearbox changes from reverse to first only near rest (game speed 5): a bike left
  // rolling forward in reverse after backing out stops first.
  constexpr float kGearChangeSpeed = 4.0f;
  allowed = std::fmax(allowed, tuning.slowestSpeed);
  if (b.currentGear == 0 && b.speed >= kGearChangeSpeed) allowed = 0.0f;
  b.brake = b.speed > allowed;
  b.accelFwd = b.brake ? 0.0f : 1.0f;
  b.shift = b.accelFwd == 1.0f && b.grounded && std::fabs(b.steer) < kStraightBars &&
            allowed - b.speed >= tuning.boostMargin;
}

// Backs out, nose swinging toward the aim, after two seconds without progress. A bike held
// still by the run controller (kinematic until GO) is waiting, not stuck.
bool BikeAutopilot::recoverIfStuck(float headingError, float dt) {
  BikeControl& b = *bike;
  const bool released = b.myRigidbody && !b.myRigidbody->isKinematic();
  stuckTime_ = (released && b.speed < 3.0f && b.accelFwd == 1.0f) ? stuckTime_ + dt : 0.0f;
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
