/*
 * Answers ray casts and sphere overlaps by handing Bullet a collector whose callbacks filter in
 * two stages: admits() checks group and ignored body before any shape is tested, and accept()
 * resolves the collider of an actual hit and checks its layer. Ray casts go through cast(), which
 * either gathers every hit or narrows down to the nearest. The memo form of closest() wraps the
 * plain one and reuses its last answer while the ray, ignored body and statics version match and
 * movingObjectNear() finds nothing beside the ray.
 */
#include "platform/physics/PhysicsQuery.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsGroups.h"
#include "platform/physics/RayMemo.h"
#include "platform/physics/Rigidbody.h"

namespace dg {

using bullet::toBt;
using bullet::toDg;

namespace {
// Rays longer than this are cut: Bullet's tree walk misbehaves near float infinity.
constexpr float kLongestRay = 1e5f;

// An object owned by a collider counts as its attached body's, so ignoring a body also skips the
// triggers riding on it. The result is null when no body is involved.
const Rigidbody* ownerBody(const btCollisionObject* o) {
  if (o->getUserIndex() == physics::kOwnerBody) {
    return static_cast<const Rigidbody*>(o->getUserPointer());
  }
  if (o->getUserIndex() == physics::kOwnerCollider) {
    return static_cast<const Collider*>(o->getUserPointer())->attachedRigidbody();
  }
  return nullptr;
}

// Keeps every hit in `all` when given, else only the nearest in `nearest`.
struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(const PhysicsQuery& q, const btVector3& a, const btVector3& b,
               std::vector<RaycastHit>* every, RaycastHit* closest)
      : query(q), from(a), to(b), all(every), nearest(closest) {
    m_collisionFilterMask = q.groupMask();
    // Bullet's default ray test against convex shapes is off by centimetres on large boxes.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return query.admits(static_cast<const btCollisionObject*>(proxy->m_clientObject),
                        proxy->m_collisionFilterGroup);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = query.accept(r.m_collisionObject, index);
    // A refused hit leaves the fraction as it was, so Bullet keeps looking behind it.
    if (!c) return m_closestHitFraction;
    RaycastHit h;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.object = &c->object();
    h.point = toDg(from.lerp(to, r.m_hitFraction));
    const btVector3 n =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    h.normal = toDg(n.normalized());
    // The fraction runs from 0 at the origin to 1 at the end: 0.25 on a 40-unit ray is 10 units.
    h.distance = r.m_hitFraction * (to - from).length();
    // On a body's object the index numbers a child collider, so it is passed on as a triangle only
    // when the object belongs to a single collider.
    const bool ownObject = r.m_collisionObject->getUserIndex() == physics::kOwnerCollider;
    h.triangleIndex = ownObject && r.m_localShapeInfo ? index : -1;
    // Returning the unshortened fraction keeps farther shapes in play. m_collisionObject stays
    // unset here, so cast() returns false in this mode and all() reads the list instead.
    if (all) {
      all->push_back(h);
      return m_closestHitFraction;
    }
    *nearest = h;
    // Shortening the ray to this hit makes Bullet pass over anything farther, so the last hit
    // stored is the nearest.
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    return r.m_hitFraction;
  }

  const PhysicsQuery& query;
  btVector3 from, to;
  std::vector<RaycastHit>* all;
  RaycastHit* nearest;
};

// Collects the colliders that meet the probe, each listed once however many contact points it
// yields.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const PhysicsQuery& q, const btCollisionObject& p) : query(q), probe(p) {
    m_collisionFilterMask = q.groupMask();
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return query.admits(static_cast<const btCollisionObject*>(proxy->m_clientObject),
                        proxy->m_collisionFilterGroup);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // A positive distance is a gap between the shapes; exact touching still counts as overlap.
    if (cp.getDistance() > 0.0f) return 0;
    // The probe can be on either side of the pair, and the index must come from the other object's
    // side.
    const bool probeFirst = w0->getCollisionObject() == &probe;
    const btCollisionObject* other =
        probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    Collider* c = query.accept(other, probeFirst ? i1 : i0);
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }

  const PhysicsQuery& query;
  const btCollisionObject& probe;
  std::vector<Collider*> found;
};
}  // namespace

int PhysicsQuery::groupMask() const {
  return physics::kSolids | (options_.hitTriggers ? physics::kTriggers : 0);
}

bool PhysicsQuery::admits(const btCollisionObject* object, int group) const {
  if (!(group & groupMask())) return false;
  // Objects without a body have a null owner, which differs from the ignored body, so they pass.
  return !options_.ignoreBody || ownerBody(object) != options_.ignoreBody;
}

Collider* PhysicsQuery::accept(const btCollisionObject* object, int index) const {
  Collider* c = resolve_(object, index);
  if (!c) return nullptr;
  const int layer = c->object().layer();
  // Layers outside 0 to 31 have no bit in the mask, and shifting by them would be undefined, so
  // they pass whatever the mask says. With mask 0b0111, layer 2 passes and layer 3 is refused.
  if (layer >= 0 && layer < 32 && !(options_.layerMask & (1u << layer))) return nullptr;
  return c;
}

bool PhysicsQuery::cast(const Vec3& origin, const Vec3& direction, float maxDistance,
                        std::vector<RaycastHit>* all, RaycastHit* nearest) const {
  const Vec3 dir = direction.normalized();
  const float length = std::min(maxDistance, kLongestRay);
  // The negated comparison turns away a NaN length along with zero and negative ones. An infinite
  // maxDistance has already been cut to kLongestRay.
  if (dir.sqrMagnitude() == 0.0f || !(length > 0.0f)) return false;
  const btVector3 from = toBt(origin), to = toBt(origin + dir * length);
  RayCollector collector(*this, from, to, all, nearest);
  world_.rayTest(from, to, collector);
  return collector.m_collisionObject != nullptr;
}

bool PhysicsQuery::closest(const Vec3& origin, const Vec3& direction, float maxDistance,
                           RaycastHit& hit) const {
  return cast(origin, direction, maxDistance, nullptr, &hit);
}

// The ray is compared first, so a moving caller pays next to nothing. An answer that hit
// nothing or a static collider is what the static solids alone give (nothing closer was
// among them), so it holds while they are unchanged and nothing that moves comes near.
bool PhysicsQuery::closest(RayMemo& memo, uint64_t staticsVersion, const Vec3& origin,
                           const Vec3& direction, float maxDistance, RaycastHit& hit) const {
  // Changes to triggers leave the statics version alone, so a query that sees them cannot rely on
  // it. Queries outside this condition neither read nor write the memo.
  const bool memorable = !options_.hitTriggers && options_.layerMask == ~0u;
  if (!memorable) return closest(origin, direction, maxDistance, hit);
  const bool repeat = memo.staticsVersion == staticsVersion && memo.origin == origin &&
                      memo.direction == direction && memo.maxDistance == maxDistance &&
                      memo.ignoreBody == options_.ignoreBody;
  if (!repeat || movingObjectNear(origin, direction, maxDistance)) {
    memo.origin = origin;
    memo.direction = direction;
    memo.maxDistance = maxDistance;
    memo.ignoreBody = options_.ignoreBody;
    memo.found = closest(origin, direction, maxDistance, memo.hit);
    const bool staticsOnly = !memo.found || !memo.hit.rigidbody;
    // Versions handed out by the worlds start at 1, so storing 0 after a hit on a body makes the
    // next call cast again; the body may have moved by then without any version changing.
    memo.staticsVersion = staticsOnly ? staticsVersion : 0;
  }
  // On a miss memo.hit may still hold an earlier ray's answer, so the caller's hit is left
  // untouched.
  if (memo.found) hit = memo.hit;
  return memo.found;
}

// Whether something that moves and passes the filters could meet the ray: whether its volume
// in the broadphase tree, the first thing a ray test looks at, reaches into the ray's box.
bool PhysicsQuery::movingObjectNear(const Vec3& origin, const Vec3& direction,
                                    float maxDistance) const {
  // Cut the same way as in cast(), so the box encloses the ray that would really be walked.
  const Vec3 end = origin + direction.normalized() * std::min(maxDistance, kLongestRay);
  // A ray 2 units straight down from (0, 5, 0) gives the box (0, 3, 0) to (0, 5, 0). Being flat
  // does no harm, as the overlap test counts touching bounds. A slanted ray's box is much roomier
  // than the ray, which at worst costs a fresh cast.
  btVector3 lo = toBt(origin), hi = toBt(origin);
  lo.setMin(toBt(end));
  hi.setMax(toBt(end));
  for (const btCollisionObject* o : world_.movingObjects()) {
    // The world's broadphase is a dynamic tree: its proxies know their leaves.
    const auto* proxy = static_cast<const btDbvtProxy*>(o->getBroadphaseHandle());
    if (!admits(o, proxy->m_collisionFilterGroup)) continue;
    const btDbvtVolume& volume = proxy->leaf->volume;
    if (TestAabbAgainstAabb2(lo, hi, volume.Mins(), volume.Maxs())) return true;
  }
  return false;
}

std::vector<RaycastHit> PhysicsQuery::all(const Vec3& origin, const Vec3& direction,
                                          float maxDistance) const {
  std::vector<RaycastHit> hits;
  cast(origin, direction, maxDistance, &hits, nullptr);
  // Hits arrive in the order Bullet visits the objects, not by distance.
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> PhysicsQuery::overlapSphere(const Vec3& center, float radius) const {
  // The lower limit turns a zero or negative radius into a tiny valid sphere, close to a point
  // test.
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe is never added to the world. It only points at the sphere, which therefore has to
  // outlive it.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
  OverlapCollector collector(*this, probe);
  world_.contactTest(&probe, collector);
  // A member of a local is not moved implicitly on return, so without std::move the list would be
  // copied.
  return std::move(collector.found);
}

}  // namespace dg
