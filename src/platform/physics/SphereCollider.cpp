/*
 * Builds the Bullet sphere and computes its volume from the same scaled radius, so the two agree;
 * both setters end in shapeChanged().
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace dg {

namespace {
float scaledRadius(float radius, const Vec3& scale) {
  // The floor keeps a zero or negative scale from giving an empty sphere; radius 0.5 at scale (1,
  // 3, 2) gives 1.5.
  return std::max(radius * std::max({scale.x, scale.y, scale.z}), 1e-3f);
}
}  // namespace

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void SphereCollider::setCenter(const Vec3& center) {
  center_ = center;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vec3& scale) const {
  return std::make_unique<btSphereShape>(scaledRadius(radius_, scale));
}

float SphereCollider::volume(const Vec3& scale) const {
  const float r = scaledRadius(radius_, scale);
  return 4.0f / 3.0f * math::kPi * r * r * r;
}

}  // namespace dg
