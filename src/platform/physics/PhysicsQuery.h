#pragma once
// Internal to the physics world: ray casts and overlap tests over the Bullet world, applying
// the engine's query filters (ignored body, triggers, layers) and naming what was hit.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/physics/RaycastHit.h"

class btCollisionObject;

namespace dg {

class BulletWorld;
struct RayMemo;

class PhysicsQuery {
 public:
  // Names the collider behind a Bullet object and the child or triangle index of a hit;
  // null when it is none of the world's.
  using Resolver = std::function<Collider*(const btCollisionObject*, int index)>;

  PhysicsQuery(BulletWorld& world, Resolver resolve, const QueryOptions& options)
      : world_(world), resolve_(std::move(resolve)), options_(options) {}

  bool closest(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) const;
  // closest() for a ray its caller casts again and again: answered from the memo while the
  // ray, the filters and the world's static solids (staticsVersion) are as they were, the
  // answer was not a body and nothing that moves is near the ray. Only queries without
  // triggers or layer filters are remembered: for them nothing else can change the answer.
  bool closest(RayMemo& memo, uint64_t staticsVersion, const Vec3& origin, const Vec3& direction,
               float maxDistance, RaycastHit& hit) const;
  std::vector<RaycastHit> all(const Vec3& origin, const Vec3& direction, float maxDistance) const;
  std::vector<Collider*> overlapSphere(const Vec3& center, float radius) const;

  // Whether objects of this Bullet group and owner pass the filters before any shape test.
  bool admits(const btCollisionObject* object, int group) const;
  // The collider behind a hit if it passes the layer filter, else null.
  Collider* accept(const btCollisionObject* object, int index) const;
  int groupMask() const;

 private:
  // Every hit into `all` when given, else the nearest into `nearest`; whether that was found.
  bool cast(const Vec3& origin, const Vec3& direction, float maxDistance,
            std::vector<RaycastHit>* all, RaycastHit* nearest) const;
  bool movingObjectNear(const Vec3& origin, const Vec3& direction, float maxDistance) const;

  BulletWorld& world_;
  Resolver resolve_;
  QueryOptions options_;
};

}  // namespace dg
