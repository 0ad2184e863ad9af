#pragma once
// Internal to the physics world: ray casts and overlap tests over the Bullet world, applying
// the engine's query filters (ignored body, triggers, layers) and naming what was hit.

#include <functional>
#include <vector>

#include "platform/physics/RaycastHit.h"

class btCollisionWorld;
class btCollisionObject;

namespace dg {

class PhysicsQuery {
 public:
  // Names the collider behind a Bullet object and the child or triangle index of a hit;
  // null when it is none of the world's.
  using Resolver = std::function<Collider*(const btCollisionObject*, int index)>;

  PhysicsQuery(btCollisionWorld& world, Resolver resolve, const QueryOptions& options)
      : world_(world), resolve_(std::move(resolve)), options_(options) {}

  bool closest(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) const;
  std::vector<RaycastHit> all(const Vec3& origin, const Vec3& direction, float maxDistance) const;
  std::vector<Collider*> overlapSphere(const Vec3& center, float radius) const;

  // Whether objects of this Bullet group and owner pass the filters before any shape test.
  bool admits(const btCollisionObject* object, int group) const;
  // The collider behind a hit if it passes the layer filter, else null.
  Collider* accept(const btCollisionObject* object, int index) const;
  int groupMask() const;

 private:
  std::vector<RaycastHit> cast(const Vec3& origin, const Vec3& direction, float maxDistance,
                               bool keepAll) const;

  btCollisionWorld& world_;
  Resolver resolve_;
  QueryOptions options_;
};

}  // namespace dg
