#include "riding/autopilot/BikeAutopilot.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Collider.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "state/Constants.h"

namespace dg {

namespace {

Vec3 flat(const Vec3& v) { return {v.x, 0.0f, v.z}; }

// Heading error in degrees: positive when the target lies to the right.
float headingTo(const Node& from, const Vec3& target) {
  const Vec3 to = flat(target - from.position());
  const float ahead = dot(to, flat(from.forward()));
  const float right = dot(to, flat(from.right()));
  return std::atan2(right, ahead) * math::kRadToDeg;
}

float bendAt(const Vec3& before, const Vec3& at, const Vec3& after) {
  const Vec3 in = flat(at - before), out = flat(after - at);
  if (in.sqrMagnitude() < 1e-4f || out.sqrMagnitude() < 1e-4f) return 0.0f;
  return angle(in, out);
}

}  // namespace

void BikeAutopilot::onEnable() {
  stuckTime_ = 0.0f;
  reverseTime_ = 0.0f;
  hurdleScan_ = 0.0f;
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
  Node& self = b.node();
  const Vec3 position = self.position();
  hurdleScan_ -= dt;
  if (hurdleScan_ <= 0.0f) findHurdles();
  aim_ = avoidHurdles(position, routeAim(position));
  const float error = headingTo(self, aim_);
  if (recoverIfStuck(error, dt)) return;
  steerToward(error);
  holdSpeed(std::fmin(allowedSpeed(position), turnSpeed(error, position)));
}

// The next route point, drawn toward the one after it once the bike is close, so the line
// flows through the points instead of cornering on each.
Vec3 BikeAutopilot::routeAim(const Vec3& position) const {
  const BikePosManager& route = *tracker;
  const int count = static_cast<int>(route.Waypoints.size());
  const int next = route.CurrentWayPointIndex;
  if (count == 0) return position + flat(bike->node().forward()) * 10.0f;
  if (next >= count) return finish ? finish->position() : route.Waypoints.back()->position();
  const Vec3 target = route.Waypoints[static_cast<size_t>(next)]->position();
  const bool loops = Constants::Current_Mode != 4;
  Vec3 after;
  if (next + 1 < count) {
    after = route.Waypoints[static_cast<size_t>(next + 1)]->position();
  } else if (loops && route.Current_Lap + 1.0f < route.Max_Laps) {
    after = route.Waypoints[0]->position();
  } else if (finish) {
    after = finish->position();
  } else {
    return target;
  }
  const float closeness = 1.0f - math::clamp01(distance(flat(position), flat(target)) / tuning.blendDistance);
  return target + (after - target) * (0.5f * closeness);
}

void BikeAutopilot::findHurdles() {
  hurdleScan_ = 1.0f;
  hurdles_.clear();
  for (SceneObject* o : scene().findAllWithTag(Constants::HurdleTag)) hurdles_.push_back(o);
}

// Moves the aim to the side of the nearest hurdle lying across the line to it.
Vec3 BikeAutopilot::avoidHurdles(const Vec3& position, const Vec3& aim) {
  const Vec3 line = flat(aim - position);
  const float length = line.magnitude();
  if (length < 0.5f) return aim;
  const Vec3 along = line / length;
  const Vec3 side{along.z, 0.0f, -along.x};
  float nearest = tuning.hurdleLookAhead;
  Vec3 result = aim;
  for (const Ref<SceneObject>& hurdle : hurdles_) {
    if (!hurdle || !hurdle->activeInHierarchy()) continue;
    const Collider* shape = hurdle->getComponentInChildren<Collider>();
    const Vec3 centre = shape ? shape->bounds().center : hurdle->node().position();
    const float halfWidth = shape ? std::fmax(shape->bounds().extents.x, shape->bounds().extents.z) : 1.0f;
    const Vec3 rel = flat(centre - position);
    const float ahead = dot(rel, along);
    const float lateral = dot(rel, side);
    const float clear = halfWidth + tuning.hurdleClearance;
    if (ahead <= 0.0f || ahead >= nearest || std::fabs(lateral) >= clear) continue;
    nearest = ahead;
    const float passSide = lateral > 0.0f ? -1.0f : 1.0f;
    result = position + along * ahead + side * (lateral + passSide * clear);
  }
  return result;
}

// The fastest speed (game units) from which the bike can still take every bend of the next
// stretch of route: each point's bend gives a radius and a cornering speed, reachable from here
// by braking over the distance to it.
float BikeAutopilot::allowedSpeed(const Vec3& position) const {
  const BikePosManager& route = *tracker;
  const int count = static_cast<int>(route.Waypoints.size());
  const bool loops = Constants::Current_Mode != 4;
  float allowed = tuning.cruiseSpeed / 2.7f;
  Vec3 previous = position;
  float travelled = 0.0f;
  for (int k = 0; k < 6 && route.CurrentWayPointIndex + k < count + (loops ? count : 0); ++k) {
    const int i = (route.CurrentWayPointIndex + k) % count;
    const int j = (i + 1) % count;
    if (!loops && i + 1 >= count) break;
    const Vec3 point = route.Waypoints[static_cast<size_t>(i)]->position();
    const Vec3 after = route.Waypoints[static_cast<size_t>(j)]->position();
    const float in = distance(flat(previous), flat(point));
    travelled += in;
    if (travelled > tuning.lookAhead) break;
    const float bend = bendAt(previous, point, after) * math::kDegToRad;
    if (bend > 0.05f) {
      const float arm = std::fmax(2.0f, std::fmin(in, distance(flat(point), flat(after))));
      const float radius = arm / bend;
      const float corner = std::sqrt(tuning.lateralGrip * radius);
      const float reach = std::sqrt(corner * corner + 2.0f * tuning.braking * std::fmax(0.0f, travelled - arm * 0.5f));
      allowed = std::fmin(allowed, reach);
    }
    previous = point;
  }
  return allowed * 2.7f;
}

// The speed at which the circle from the bike's heading through the aim can be ridden.
float BikeAutopilot::turnSpeed(float headingError, const Vec3& position) const {
  const float error = std::fabs(headingError) * math::kDegToRad;
  if (error < 0.05f) return tuning.cruiseSpeed;
  const float d = distance(flat(position), flat(aim_));
  const float radius = error >= math::kPi * 0.5f ? d * 0.5f : d / (2.0f * std::sin(error));
  return std::sqrt(tuning.lateralGrip * std::fmax(radius, 1.0f)) * 2.7f;
}

void BikeAutopilot::steerToward(float headingError) {
  BikeControl& b = *bike;
  if (headingError > tuning.steerDeadBand) {
    b.steerAmount = 1.0f;
  } else if (headingError < -tuning.steerDeadBand) {
    b.steerAmount = -1.0f;
  } else {
    b.steerAmount = 0.0f;
  }
}

void BikeAutopilot::holdSpeed(float allowed) {
  BikeControl& b = *bike;
  allowed = std::fmax(allowed, tuning.slowestSpeed);
  if (b.speed > allowed + 6.0f) {
    b.accelFwd = -1.0f;
  } else if (b.speed > allowed) {
    b.accelFwd = 0.0f;
  } else {
    b.accelFwd = 1.0f;
  }
  b.brake = false;
  b.shift = b.accelFwd == 1.0f && b.steerAmount == 0.0f && allowed >= tuning.cruiseSpeed * 0.95f;
}

// Backs out, nose swinging toward the aim, after two seconds without progress.
bool BikeAutopilot::recoverIfStuck(float headingError, float dt) {
  BikeControl& b = *bike;
  const bool slow = b.speed < 3.0f;
  stuckTime_ = (slow && b.accelFwd == 1.0f) ? stuckTime_ + dt : 0.0f;
  if (stuckTime_ > 2.0f) {
    reverseTime_ = 1.5f;
    stuckTime_ = 0.0f;
  }
  if (reverseTime_ <= 0.0f) return false;
  reverseTime_ -= dt;
  b.accelFwd = -1.0f;
  b.shift = false;
  b.brake = false;
  b.steerAmount = headingError > 0.0f ? -1.0f : 1.0f;
  if (reverseTime_ <= 0.0f) b.accelFwd = 1.0f;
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
