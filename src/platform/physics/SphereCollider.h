#pragma once
// A sphere collider centred at `center` in the node's local frame. The largest component of
// the node's scale scales the radius, so the sphere stays round.

#include "platform/physics/Collider.h"

namespace dg {

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius, const Vec3& center = {})
      : radius_(radius), center_(center) {}

  float radius() const { return radius_; }
  void setRadius(float radius);
  Vec3 center() const { return center_; }
  void setCenter(const Vec3& center);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
  float volume(const Vec3& scale) const override;
  Vec3 localCenter() const override { return center_; }

 private:
  float radius_ = 0.5f;
  Vec3 center_;
};

}  // namespace dg
