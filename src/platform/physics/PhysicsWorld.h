#pragma once
// The physics of one scene: rigid bodies, colliders, triggers, wheel colliders and queries.
// Created on first use with scene.system<PhysicsWorld>(); bodies and colliders register
// themselves while they are active and enabled.
//
// Contract:
// - Stepped by the engine at the fixed step (0.02 s unless a behaviour changes it), after the
//   behaviours' fixedUpdate; a time scale of 0 runs no steps, so physics pauses. Gravity is
//   (0, -9.81, 0) unless changed.
// - One step: nodes moved by game code teleport their bodies (kinematic ones travel),
//   static colliders follow their nodes, wheel colliders apply their suspension and tyre
//   forces, the world advances, nodes follow their bodies, then contact callbacks run
//   (exits, then enters, then trigger stays) for the pairs that changed.
// - Queries see the colliders as of the last step, plus anything enabled since (it is added
//   before the query runs). Triggers are ignored unless QueryOptions::hitTriggers is set.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/SceneSystem.h"
#include "platform/math/Vec3.h"
#include "platform/physics/RaycastHit.h"

class btCollisionShape;

namespace dg {

class Collider;
class Rigidbody;
class WheelCollider;
class PhysicsQuery;
struct RayMemo;

class PhysicsWorld : public SceneSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  int order() const override { return -100; }
  void fixedStep(float dt) override;

  Vec3 gravity() const { return gravity_; }
  void setGravity(const Vec3& g);

  // Closest hit along the ray within maxDistance. The direction need not be unit length.
  bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
               float maxDistance = 1e30f, const QueryOptions& options = {});
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                     float maxDistance = 1e30f, const QueryOptions& options = {});
  // Colliders whose shapes overlap the sphere.
  std::vector<Collider*> overlapSphere(const Vec3& center, float radius,
                                       const QueryOptions& options = {});

  // Physics steps run so far.
  long long stepCount() const { return stepCount_; }

 private:
  friend class Rigidbody;
  friend class Collider;
  friend class WheelCollider;

  struct Bullet;    // the Bullet world and its parts
  struct Contacts;  // contact bookkeeping: tracker, this step's touches and their details

  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  void bodyChanged(Rigidbody& body);
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void colliderChanged(Collider& collider);
  void colliderMoved(Collider& collider);
  void colliderReparented(Collider& collider);
  void addWheel(WheelCollider& wheel);
  void removeWheel(WheelCollider& wheel);

  // Brings the Bullet world in line with the registered components.
  void flushChanges();
  void reattachReparented();
  static std::vector<std::unique_ptr<btCollisionShape>> makeNewShapes(
      const std::vector<std::pair<Collider*, Rigidbody*>>& changed);
  // Builds the collider's Bullet object, from the shape given or else one made now.
  void rebuildCollider(Collider& collider, Rigidbody* body,
                       std::unique_ptr<btCollisionShape> made = nullptr);
  void detachCollider(Collider& collider);
  void rebuildBody(Rigidbody& body);
  void followNodes();
  void reportContacts();
  void addTriggerTouches();
  Collider* colliderById(uint32_t id) const;
  PhysicsQuery query(const QueryOptions& options);
  // raycast() for a caller that casts the same ray again and again: answered from the memo
  // while the ray, its filters and every static solid are unchanged and no body is near it.
  bool raycast(RayMemo& memo, const Vec3& origin, const Vec3& direction, RaycastHit& hit,
               float maxDistance, const QueryOptions& options);
  void staticSolidChanged(const Collider& collider);  // of a collider with its own object
  bool resolveHit(const void* object, int childIndex, Collider*& collider) const;

  std::unique_ptr<Bullet> bullet_;
  std::unique_ptr<Contacts> contacts_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  uint64_t serial_;                    // tells this world apart from every other
  std::vector<Collider*> byId_;        // index = collider id; null once unregistered
  std::vector<Collider*> moved_;       // colliders with their own object whose node moved
  std::vector<Collider*> reparented_;  // built colliders with a new parent above them
  std::vector<WheelCollider*> wheels_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  long long stepCount_ = 0;
  uint64_t staticsVersion_;   // changes with every static solid added, moved or removed
  bool dirty_ = false;        // some collider may need building or another body
  bool bodiesDirty_ = false;  // some body needs its compound shape rebuilt
};

}  // namespace dg
