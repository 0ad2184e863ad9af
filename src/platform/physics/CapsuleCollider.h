#pragma once
// A capsule collider: a cylinder with hemispherical ends, `height` long in total (ends
// included) along the local axis `direction` (0 = X, 1 = Y, 2 = Z), centred at `center`.
// A height below twice the radius gives a sphere.

#include "platform/physics/Collider.h"

namespace dg {

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height, int direction = 1, const Vec3& center = {})
      : radius_(radius), height_(height), direction_(direction), center_(center) {}

  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  void setDirection(int axis);
  Vec3 center() const { return center_; }
  void setCenter(const Vec3& center);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
  float volume(const Vec3& scale) const override;
  Vec3 localCenter() const override { return center_; }

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
  Vec3 center_;
};

}  // namespace dg
