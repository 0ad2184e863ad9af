#include "riding/autopilot/AutopilotHazards.h"

#include <cmath>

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
  jumps_.clear();
  for (SceneObject* o : scene.findAllWithTag(Constants::AIJumpTag)) jumps_.push_back(o);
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
