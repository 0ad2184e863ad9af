#pragma once
// A box collider: a box of the given size centred at `center`, both in the node's local
// frame (the node's scale stretches it).

#include "platform/physics/Collider.h"

namespace dg {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const Vec3& size, const Vec3& center = {}) : size_(size), center_(center) {}

  Vec3 size() const { return size_; }
  void setSize(const Vec3& size);
  Vec3 center() const { return center_; }
  void setCenter(const Vec3& center);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
  float volume(const Vec3& scale) const override;
  Vec3 localCenter() const override { return center_; }

 private:
  Vec3 size_ = Vec3::one();
  Vec3 center_;
};

}  // namespace dg
