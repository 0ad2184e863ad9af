/*
 * Builds Bullet's box from the size and the node's scale. Both setters store first and then call
 * shapeChanged(), which marks the built shape as out of date.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/BulletMath.h"

namespace dg {

void BoxCollider::setSize(const Vec3& size) {
  size_ = size;
  shapeChanged();
}

void BoxCollider::setCenter(const Vec3& center) {
  center_ = center;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vec3& scale) const {
  const Vec3 half = dg::scale(size_, scale) * 0.5f;
  // Half the thinnest side sets the margin: 0.1 gives 0.02, and from 0.2 upward the cap of 0.04
  // holds. The floor keeps it above zero for a flat box.
  const float smallest = std::max(std::min({half.x, half.y, half.z}), 1e-3f);
  auto box = std::make_unique<btBoxShape>(bullet::toBt(half));
  // Bullet keeps the margin inside the box; thin boxes need a thinner one.
  box->setMargin(std::min(0.04f, 0.2f * smallest));
  return box;
}

float BoxCollider::volume(const Vec3& scale) const {
  const Vec3 s = dg::scale(size_, scale);
  return std::fabs(s.x * s.y * s.z);
}

}  // namespace dg
