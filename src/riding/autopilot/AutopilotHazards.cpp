#include "riding/autopilot/AutopilotHazards.h"

#include <cmath>
#include <limits>

#include "platform/core/Scene.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "riding/autopilot/AutopilotRoute.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr float kSampleSpacing = 4.0f;  // metres between ground samples
constexpr int kSamples = 12;
constexpr float kGravity = 9.81f;

Vec3 flat(const Vec3& v) {
  return {v.x, 0.0f, v.z};
}

}  // namespace

void AutopilotHazards::scan(const Scene& scene) {
  hurdles_.clear();
  jumps_.clear();
  for (SceneObject* o : scene.findAllWithTag(Constants::HurdleTag)) hurdles_.push_back(o);
  for (SceneObject* o : scene.findAllWithTag(Constants::AIJumpTag)) jumps_.push_back(o);
}

namespace {

// A point of the route line: how far along it lies from the bike, where on the line, the
// line's direction and its right-hand side there.
struct OnRoute {
  float along = 0.0f;
  Vec3 point, direction, side;
  float offset = 0.0f;  // how far right of the line the point looked up lies
};

// Where `p` lies beside the route line, measured from the bike (the line's first point).
OnRoute onRoute(const std::vector<Vec3>& path, const Vec3& p) {
  OnRoute best;
  float nearest = std::numeric_limits<float>::max(), travelled = 0.0f;
  for (size_t i = 1; i < path.size(); ++i) {
    const Vec3 leg = path[i] - path[i - 1];
    const float length = leg.magnitude();
    if (length < 1e-3f) continue;
    const Vec3 direction = leg / length;
    // Before the first leg the line runs on backwards, so a hurdle beside the bike is found.
    const float t = std::fmin(dot(p - path[i - 1], direction), length);
    const float along = i == 1 ? t : std::fmax(t, 0.0f);
    const Vec3 point = path[i - 1] + direction * along;
    const float d = distance(point, p);
    if (d < nearest) {
      nearest = d;
      best.along = travelled + along;
      best.point = point;
      best.direction = direction;
      best.side = {direction.z, 0.0f, -direction.x};
      best.offset = dot(p - point, best.side);
    }
    travelled += length;
  }
  return best;
}

}  // namespace

AutopilotHazards::Pass AutopilotHazards::passHurdles(const Vec3& position,
                                                     const AutopilotRoute& route, const Vec3& aim,
                                                     float clearance, float lookAhead, float grip,
                                                     float cruise) {
  constexpr float kBehind = 1.5f;    // metres past a hurdle before it is left behind
  constexpr float kOffRoad = 10.0f;  // hurdles farther than this from the route are ignored
  constexpr float kSideStickiness = 1.5f;
  const std::vector<Vec3>& path = route.path();
  const Vec3 here = flat(position);
  const float bikeOffset = dot(here - path.front(), onRoute(path, here).side);
  SceneObject* nearest = nullptr;
  OnRoute at;
  float halfAcross = 0.0f;
  for (const Ref<SceneObject>& hurdle : hurdles_) {
    if (!hurdle || !hurdle->activeInHierarchy()) continue;
    const Collider* shape = hurdle->getComponentInChildren<Collider>();
    const Bounds box = shape ? shape->bounds() : Bounds(hurdle->node().position(), Vec3::one());
    const OnRoute h = onRoute(path, flat(box.center));
    if (h.along < -kBehind || h.along > lookAhead || std::fabs(h.offset) > kOffRoad) continue;
    if (nearest && h.along >= at.along) continue;
    nearest = hurdle.get();
    at = h;
    halfAcross = std::fabs(box.extents.x * at.side.x) + std::fabs(box.extents.z * at.side.z);
  }
  if (!nearest) {
    passing_ = nullptr;
    return {aim, cruise};
  }
  // Each side costs the swing from the bike's line plus half the distance from the route.
  const float clear = halfAcross + clearance;
  auto cost = [&](float side) {
    const float line = at.offset + side * clear;
    return std::fabs(line - bikeOffset) + 0.5f * std::fabs(line);
  };
  const float best = cost(1.0f) <= cost(-1.0f) ? 1.0f : -1.0f;
  if (passing_.get() != nearest || cost(best) + kSideStickiness < cost(passSide_)) passSide_ = best;
  passing_ = nearest;
  const float line = at.offset + passSide_ * clear;
  // Far off, it keeps to the route moved over to the passing line; near, it aims beside the
  // hurdle (and on past it).
  const OnRoute target = onRoute(path, flat(aim));
  Pass pass;
  pass.aim = at.along > target.along
                 ? target.point + target.side * line
                 : at.point + at.side * line + at.direction * std::fmax(0.0f, 4.0f - at.along);
  pass.aim.y = position.y;
  // Swinging out by `swing` over the distance left takes a curvature of about 2 swing / d^2;
  // at a crawl the bike turns on the spot, so the speed never has to fall below that.
  constexpr float kCrawl = 5.0f;
  const float swing = std::fabs(line - bikeOffset);
  const float d = std::fmax(at.along, 0.5f);
  pass.speed =
      swing < 0.3f ? cruise : math::clamp(d * std::sqrt(grip / (2.0f * swing)), kCrawl, cruise);
  return pass;
}

float AutopilotHazards::jumpSpeed(const Vec3& position, const Vec3& heading, float jumpSpeed,
                                  float braking, float lookAhead, float cruise) const {
  float allowed = cruise;
  for (const Ref<SceneObject>& jump : jumps_) {
    if (!jump || !jump->activeInHierarchy()) continue;
    const Collider* zone = jump->getComponentInChildren<Collider>();
    if (!zone) continue;
    const Bounds box = zone->bounds();
    const Vec3 nearest{math::clamp(position.x, box.min().x, box.max().x), position.y,
                       math::clamp(position.z, box.min().z, box.max().z)};
    const Vec3 to = flat(nearest - position);
    const float d = to.magnitude();
    if (d > lookAhead || (d > 0.5f && dot(to, flat(heading)) <= 0.0f)) continue;
    allowed = std::fmin(allowed, std::sqrt(jumpSpeed * jumpSpeed + 2.0f * braking * d));
  }
  return allowed;
}

// Where the ground bends over a crest with a vertical curvature k (1/m), a wheel leaves it
// above the speed sqrt(g / k).
float AutopilotHazards::crestSpeed(PhysicsWorld& world, const Rigidbody* bike,
                                   const AutopilotRoute& route, float height, float braking,
                                   float cruise) {
  heights_.assign(kSamples, 0.0f);
  QueryOptions options;
  options.ignoreBody = bike;
  for (int i = 0; i < kSamples; ++i) {
    const Vec3 at = route.along(kSampleSpacing * static_cast<float>(i));
    RaycastHit hit;
    const Vec3 from{at.x, height + 30.0f, at.z};
    heights_[static_cast<size_t>(i)] =
        world.raycast(from, Vec3::down(), hit, 80.0f, options) ? hit.point.y : height;
  }
  float allowed = cruise;
  for (int i = 1; i + 1 < kSamples; ++i) {
    const float bendDown =
        (2.0f * heights_[static_cast<size_t>(i)] - heights_[static_cast<size_t>(i - 1)] -
         heights_[static_cast<size_t>(i + 1)]) /
        (kSampleSpacing * kSampleSpacing);
    if (bendDown <= 1e-4f) continue;
    const float lift = std::sqrt(kGravity / bendDown);
    const float d = kSampleSpacing * static_cast<float>(i);
    allowed = std::fmin(allowed, std::sqrt(lift * lift + 2.0f * braking * d));
  }
  return allowed;
}

}  // namespace dg
