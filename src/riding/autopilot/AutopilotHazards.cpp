#include "riding/autopilot/AutopilotHazards.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/BoxCollider.h"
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

// A box zone laid along the riding line, seen from the bike: its axis and near end on the
// ground, its length and width, and how far past the near end and aside of its axis the bike is.
struct ZoneLine {
  Vec3 axis, nearEnd;
  float length = 0.0f, width = 0.0f;
  float along = 0.0f, aside = 0.0f;
};

// None for a zone put away, without a box, or laid across the bike's way (the cosine between
// its axis and the heading below `sameWay`).
std::optional<ZoneLine> zoneLine(const Ref<SceneObject>& object, const Vec3& position,
                                 const Vec3& heading, float sameWay) {
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  const BoxCollider* zone = object->getComponent<BoxCollider>();
  if (!zone) return std::nullopt;
  ZoneLine z;
  z.axis = flat(object->node().forward()).normalized();
  if (dot(z.axis, flat(heading).normalized()) < sameWay) return std::nullopt;
  z.length = zone->size().z;
  z.width = zone->size().x;
  z.nearEnd = flat(object->node().position()) - z.axis * (z.length * 0.5f);
  const Vec3 offset = flat(position) - z.nearEnd;
  z.along = dot(offset, z.axis);
  z.aside = std::fabs(dot(offset, cross(z.axis, Vec3::up())));
  return z;
}

}  // namespace

void AutopilotHazards::scan(const Scene& scene) {
  jumps_.clear();
  for (SceneObject* o : scene.findAllWithTag(Constants::AIJumpTag)) jumps_.push_back(o);
  loopLanes_.clear();
  for (SceneObject* o : scene.findAllWithTag(Constants::LoopLaneTag)) loopLanes_.push_back(o);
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

std::optional<Vec3> AutopilotHazards::lineThrough(const Vec3& position, const Vec3& heading,
                                                  const Vec3& next, float aimAhead,
                                                  float lookAhead) const {
  constexpr float kSameWay = 0.3f;     // cosine: zones laid across the bike's way are not ridden
  constexpr float kPastTheEnd = 8.0f;  // metres the line runs on past a zone's far end
  constexpr float kFarAside = 12.0f;   // metres off its line beyond which a zone is not sought
  std::optional<Vec3> aim;
  float nearest = lookAhead;
  for (const Ref<SceneObject>& jump : jumps_) {
    const std::optional<ZoneLine> z = zoneLine(jump, position, heading, kSameWay);
    if (!z) continue;
    const Vec3 farEnd = z->nearEnd + z->axis * z->length;
    // Ahead, near the line, and on the way to the next route point.
    const bool onTheWay = distance(farEnd, flat(next)) < distance(flat(position), flat(next));
    if (z->along >= z->length || -z->along > nearest || z->aside > kFarAside || !onTheWay) continue;
    nearest = std::fmax(-z->along, 0.0f);
    const float at = math::clamp(z->along + aimAhead, 0.0f, z->length + kPastTheEnd);
    const Vec3 point = z->nearEnd + z->axis * at;
    aim = Vec3{point.x, position.y, point.z};
  }
  return aim;
}

std::optional<AutopilotHazards::LoopLane> AutopilotHazards::loopLane(
    const Vec3& position, const Vec3& heading, const LoopApproach& how) const {
  constexpr float kSameWay = 0.8f;      // cosine: a lane laid across the bike's way is not taken
  constexpr float kPastTheFoot = 8.0f;  // metres the line runs on past the loop's foot
  constexpr float kFarAside = 16.0f;    // metres aside beyond which a lane ahead is not sought
  constexpr float kOnTheLane = 1.0f;    // metres beyond its half width still on the run-up
  for (const Ref<SceneObject>& lane : loopLanes_) {
    const std::optional<ZoneLine> z = zoneLine(lane, position, heading, kSameWay);
    if (!z) continue;
    const bool onRunUp = z->along >= 0.0f && z->aside <= z->width * 0.5f + kOnTheLane;
    const bool before = z->along < 0.0f && -z->along <= how.lookAhead && z->aside <= kFarAside;
    if (z->along >= z->length || (!onRunUp && !before)) continue;
    // Taken only when the bike reaches the foot fast enough to be carried round.
    const float toFoot = z->length - z->along;
    const float reached = std::sqrt(how.speed * how.speed + 2.0f * how.gain * toFoot);
    if (!onRunUp && reached < how.entry) continue;
    const float at = math::clamp(z->along + how.aimAhead, 0.0f, z->length + kPastTheFoot);
    const Vec3 point = z->nearEnd + z->axis * at;
    const float toRunUp = std::fmax(-z->along, 0.0f);
    return LoopLane{{point.x, position.y, point.z},
                    std::sqrt(how.held * how.held + 2.0f * how.braking * toRunUp)};
  }
  return std::nullopt;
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
