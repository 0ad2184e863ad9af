/*
 * Turns radius, total height and axis into the radius and straight length that Bullet's capsules
 * take. makeShape() and volume() both go through scaled(), so shape and volume agree on the
 * dimensions.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace dg {

namespace {
struct Dimensions {
  float radius;
  float cylinder;  // length of the straight part
};

// The larger cross scale sets the radius, as a capsule stays round. Radius 0.5 and height 2 along
// Y with scale (1, 2, 3) give r = 1.5 and a straight part of 4 - 3 = 1.
Dimensions scaled(float radius, float height, int axis, const Vec3& scale) {
  const float along = scale[axis];
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float r = std::max(radius * across, 1e-3f);
  return {r, std::max(height * along - 2.0f * r, 0.0f)};
}
}  // namespace

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  direction_ = math::clamp(axis, 0, 2);
  shapeChanged();
}

void CapsuleCollider::setCenter(const Vec3& center) {
  center_ = center;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vec3& scale) const {
  // Clamped again because the constructor stores its direction unchecked.
  const int axis = math::clamp(direction_, 0, 2);
  const Dimensions d = scaled(radius_, height_, axis, scale);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(d.radius, d.cylinder);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(d.radius, d.cylinder);
  return std::make_unique<btCapsuleShape>(d.radius, d.cylinder);
}

float CapsuleCollider::volume(const Vec3& scale) const {
  const Dimensions d = scaled(radius_, height_, math::clamp(direction_, 0, 2), scale);
  return math::kPi * d.radius * d.radius * (d.cylinder + 4.0f / 3.0f * d.radius);
}

}  // namespace dg
