#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsGroups.h"
#include "platform/physics/PhysicsQuery.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerDispatcher.h"
#include "platform/physics/WheelCollider.h"

namespace dg {

using bullet::toBt;
using bullet::toDg;

namespace {
// Solid shapes closer than this count as touching (Bullet keeps contacts a little apart).
constexpr float kContactOffset = 0.01f;

btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return 0.5f * (a->getFriction() + b->getFriction());
}
btScalar largerBounciness(const btCollisionObject* a, const btCollisionObject* b) {
  return std::max(a->getRestitution(), b->getRestitution());
}

// Bullet reserves pools for 4096 contact manifolds and collision algorithms by default (about
// 4 MB per world); a scene of a few bikes among static ground touches a few dozen pairs at a
// time. When a pool runs out Bullet allocates beyond it, so a smaller pool only costs memory
// when it is needed.
btDefaultCollisionConstructionInfo poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

// Unique across worlds, so a memo never matches a world it was not made in.
uint64_t nextStaticsVersion() {
  static uint64_t counter = 0;
  return ++counter;
}

// Tells worlds apart for the colliders they number.
uint64_t nextWorldSerial() {
  static uint64_t counter = 0;
  return ++counter;
}

template <class T>
void eraseOne(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}
}  // namespace

struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration config{poolSizes()};
  TriggerDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  BulletWorld world{&dispatcher, &broadphase, &solver, &config};
};

// Contact bookkeeping. Details of a solid touch are stored as seen from collider `self`.
struct PhysicsWorld::Contacts : ContactTracker::Listener {
  struct Details {
    uint32_t self = 0;
    std::vector<ContactPoint> points;
    Vec3 impulse;
    Vec3 relativeVelocity;
  };

  explicit Contacts(PhysicsWorld& w) : world(w) {}

  bool isRegistered(uint32_t id) const override { return world.colliderById(id) != nullptr; }
  void contact(ContactTracker::Event event, uint32_t a, uint32_t b, bool trigger,
               int data) override;
  void deliverTrigger(ContactTracker::Event event, Collider& self, Collider& other);
  Collision collisionFor(Collider& self, Collider& other, int data) const;

  PhysicsWorld& world;
  ContactTracker tracker;
  std::vector<ContactTracker::Touch> touches;
  std::vector<Details> details;
};

namespace {
// Calls fn on every live component of the collider's object and, when the collider sits on a
// child of its body's object and reports to it, of the body's object too. Inactive objects
// are skipped.
template <class Fn>
void deliver(Collider& self, Fn&& fn) {
  auto send = [&fn](SceneObject& o) {
    if (!o.alive() || !o.activeInHierarchy()) return;
    for (size_t i = 0; i < o.components().size(); ++i) {
      Component* c = o.components()[i].get();
      if (c->alive()) fn(*c);
    }
  };
  SceneObject& own = self.object();
  Rigidbody* body = self.attachedRigidbody();
  send(own);
  if (body && &body->object() != &own && self.reportsToBody()) send(body->object());
}
}  // namespace

void PhysicsWorld::Contacts::contact(ContactTracker::Event event, uint32_t a, uint32_t b,
                                     bool trigger, int data) {
  Collider* ca = world.colliderById(a);
  Collider* cb = world.colliderById(b);
  // A scene being torn down tells nobody.
  if (!ca || !cb || world.scene().constructing()) return;
  const bool exit = event == ContactTracker::Event::Exit;
  if (trigger) {
    deliverTrigger(event, *ca, *cb);
    if (!exit && !tracker.isActive(a, b)) return;  // the first side ended it
    deliverTrigger(event, *cb, *ca);
    return;
  }
  const Collision forA = collisionFor(*ca, *cb, data);
  deliver(*ca, [&](Component& c) { exit ? c.onCollisionExit(forA) : c.onCollisionEnter(forA); });
  if (!exit && !tracker.isActive(a, b)) return;
  const Collision forB = collisionFor(*cb, *ca, data);
  deliver(*cb, [&](Component& c) { exit ? c.onCollisionExit(forB) : c.onCollisionEnter(forB); });
}

void PhysicsWorld::Contacts::deliverTrigger(ContactTracker::Event event, Collider& self,
                                            Collider& other) {
  deliver(self, [&](Component& c) {
    switch (event) {
      case ContactTracker::Event::Enter:
        c.onTriggerEnter(other);
        break;
      case ContactTracker::Event::Stay:
        c.onTriggerStay(other);
        break;
      case ContactTracker::Event::Exit:
        c.onTriggerExit(other);
        break;
    }
  });
}

Collision PhysicsWorld::Contacts::collisionFor(Collider& self, Collider& other, int data) const {
  Collision c;
  c.collider = &other;
  c.rigidbody = other.attachedRigidbody();
  c.object = &other.object();
  if (data < 0 || data >= static_cast<int>(details.size())) return c;
  const Details& d = details[static_cast<size_t>(data)];
  const float sign = d.self == self.id_ ? 1.0f : -1.0f;
  c.impulse = d.impulse * sign;
  c.relativeVelocity = d.relativeVelocity * sign;
  c.contacts = d.points;
  for (ContactPoint& p : c.contacts) p.normal = p.normal * sign;
  return c;
}

PhysicsWorld::PhysicsWorld()
    : bullet_(std::make_unique<Bullet>()),
      contacts_(std::make_unique<Contacts>(*this)),
      serial_(nextWorldSerial()),
      staticsVersion_(nextStaticsVersion()) {
  gCalculateCombinedFrictionCallback = averageFriction;
  gCalculateCombinedRestitutionCallback = largerBounciness;
  bullet_->world.setGravity(toBt(gravity_));
  bullet_->world.setForceUpdateAllAabbs(false);
  // Moving objects keep broadphase bounds stretched ahead of their motion, so a rider does
  // not search the tree of static shapes for new neighbours every step. Contacts still come
  // from the exact shapes.
  bullet_->broadphase.setVelocityPrediction(2.0f);
  byId_.push_back(nullptr);  // id 0 means "never registered"
}

PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : std::vector<Collider*>(colliders_)) {
    detachCollider(*c);
    c->world_ = nullptr;
    c->body_ = nullptr;
    c->reattachQueued_ = false;
  }
  for (Rigidbody* b : bodies_) {
    if (b->inWorld_) bullet_->world.removeRigidBody(b->body_.get());
    b->inWorld_ = false;
    b->world_ = nullptr;
  }
  for (WheelCollider* w : wheels_) w->world_ = nullptr;
}

void PhysicsWorld::setGravity(const Vec3& g) {
  gravity_ = g;
  bullet_->world.setGravity(toBt(g));
}

Collider* PhysicsWorld::colliderById(uint32_t id) const {
  return id < byId_.size() ? byId_[id] : nullptr;
}

// Registration.

void PhysicsWorld::addBody(Rigidbody& body) {
  body.world_ = this;
  bodies_.push_back(&body);
  bodyChanged(body);  // it joins the Bullet world even with no solid collider
  dirty_ = true;      // colliders below it now belong to it
}

void PhysicsWorld::removeBody(Rigidbody& body) {
  std::vector<Collider*> attached;
  for (Collider* c : colliders_) {
    if (c->body_ == &body) attached.push_back(c);
  }
  for (Collider* c : attached) {
    if (c->world_ != this || c->body_ != &body) continue;
    contacts_->tracker.endAll(c->id_, *contacts_);
    detachCollider(*c);
    c->body_ = nullptr;
    c->needsRebuild_ = true;
  }
  if (body.inWorld_) bullet_->world.removeRigidBody(body.body_.get());
  body.inWorld_ = false;
  eraseOne(bodies_, &body);
  dirty_ = true;
}

void PhysicsWorld::bodyChanged(Rigidbody& body) {
  body.dirty_ = true;
  bodiesDirty_ = true;
}

void PhysicsWorld::addCollider(Collider& collider) {
  if (collider.world_ == this) return;
  // An id numbers a place in one world's list: a collider arriving from another world (its
  // object kept across a scene load) gets a place here.
  if (collider.idWorld_ != serial_) {
    collider.id_ = static_cast<uint32_t>(byId_.size());
    collider.idWorld_ = serial_;
    byId_.push_back(nullptr);
  }
  byId_[collider.id_] = &collider;
  collider.world_ = this;
  collider.needsRebuild_ = true;
  colliders_.push_back(&collider);
  dirty_ = true;
}

void PhysicsWorld::removeCollider(Collider& collider) {
  if (collider.world_ != this) return;
  // Exits go out while both sides can still be named.
  contacts_->tracker.endAll(collider.id_, *contacts_);
  detachCollider(collider);
  if (collider.reattachQueued_) {
    eraseOne(reparented_, &collider);
    collider.reattachQueued_ = false;
  }
  collider.body_ = nullptr;
  collider.world_ = nullptr;
  byId_[collider.id_] = nullptr;
  eraseOne(colliders_, &collider);
  dirty_ = true;
}

void PhysicsWorld::colliderChanged(Collider& collider) {
  collider.needsRebuild_ = true;
  dirty_ = true;
}

void PhysicsWorld::colliderMoved(Collider& collider) {
  if (collider.moveQueued_) return;
  collider.moveQueued_ = true;
  moved_.push_back(&collider);
}

void PhysicsWorld::colliderReparented(Collider& collider) {
  if (collider.reattachQueued_) return;
  collider.reattachQueued_ = true;
  reparented_.push_back(&collider);
}

void PhysicsWorld::addWheel(WheelCollider& wheel) {
  wheel.world_ = this;
  wheels_.push_back(&wheel);
}

void PhysicsWorld::removeWheel(WheelCollider& wheel) {
  eraseOne(wheels_, &wheel);
  wheel.world_ = nullptr;
}

// Keeping Bullet in line.

namespace {
Rigidbody* bodyAbove(const Collider& c) {
  for (const SceneObject* o = &c.object(); o; o = o->parentObject()) {
    Rigidbody* rb = o->getComponent<Rigidbody>();
    if (rb && rb->isActiveAndEnabled()) return rb;
  }
  return nullptr;
}

// Shapes slow to make (triangle meshes) of colliders seen for the first time, as a scene's
// first step finds a track's hundreds of them, are made on up to this many threads.
constexpr size_t kMostShapeThreads = 4;

}  // namespace

// The shapes of the colliders built for the first time that make theirs in a job, made side
// by side (a null shape for every other collider, which rebuildCollider makes itself). A
// first build ends no contacts and detaches nothing, so making its shape early changes
// nothing else; the shape is made as rebuildCollider would make it, for the same body.
std::vector<std::unique_ptr<btCollisionShape>> PhysicsWorld::makeNewShapes(
    const std::vector<std::pair<Collider*, Rigidbody*>>& changed) {
  std::vector<std::unique_ptr<btCollisionShape>> shapes(changed.size());
  std::vector<std::pair<size_t, Collider::ShapeJob>> jobs;
  for (size_t i = 0; i < changed.size(); ++i) {
    const auto [c, body] = changed[i];
    if (c->object_ || c->shape_ || c->body_ != body) continue;
    if (Collider::ShapeJob job = c->shapeJob(c->nodeScale())) jobs.emplace_back(i, std::move(job));
  }
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t j = next++; j < jobs.size(); j = next++) shapes[jobs[j].first] = jobs[j].second();
  };
  std::vector<std::thread> helpers;
  const size_t threads =
      std::min<size_t>({std::thread::hardware_concurrency(), kMostShapeThreads, jobs.size()});
  for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
  return shapes;
}

// A change that may touch any collider (one added, a body added or removed) looks at them all;
// a re-parenting only at the colliders below it, and a body's new set of colliders only
// rebuilds that body.
void PhysicsWorld::flushChanges() {
  reattachReparented();
  if (dirty_) {
    dirty_ = false;
    std::vector<std::pair<Collider*, Rigidbody*>> changed;
    for (Collider* c : colliders_) {
      Rigidbody* body = bodyAbove(*c);
      if (c->needsRebuild_ || body != c->body_) changed.push_back({c, body});
    }
    std::vector<std::unique_ptr<btCollisionShape>> made = makeNewShapes(changed);
    for (size_t i = 0; i < changed.size(); ++i)
      rebuildCollider(*changed[i].first, changed[i].second, std::move(made[i]));
  }
  if (!bodiesDirty_) return;
  bodiesDirty_ = false;
  for (Rigidbody* b : bodies_) {
    if (b->dirty_) rebuildBody(*b);
  }
}

// A collider that changes body ends its contacts, and the exit calls may re-parent, enable or
// disable colliders: the list is walked by index, and a collider disabled meanwhile has left
// it (removeCollider).
void PhysicsWorld::reattachReparented() {
  for (size_t i = 0; i < reparented_.size(); ++i) {
    Collider& c = *reparented_[i];
    c.reattachQueued_ = false;
    Rigidbody* body = bodyAbove(c);
    if (body != c.body_) rebuildCollider(c, body);
  }
  reparented_.clear();
}

void PhysicsWorld::detachCollider(Collider& c) {
  c.stopWatching();
  if (c.object_) {
    staticSolidChanged(c);
    bullet_->world.removeCollisionObject(c.object_.get());
    c.object_.reset();
  }
  if (c.moveQueued_) {
    eraseOne(moved_, &c);
    c.moveQueued_ = false;
  }
  if (c.body_ && c.childIndex_ >= 0) {
    c.body_->removeChild(c);
    bodyChanged(*c.body_);
  }
  c.childIndex_ = -1;
}

void PhysicsWorld::rebuildCollider(Collider& c, Rigidbody* body,
                                   std::unique_ptr<btCollisionShape> made) {
  if (c.body_ != body) contacts_->tracker.endAll(c.id_, *contacts_);
  detachCollider(c);
  c.body_ = body;
  if (made) {
    c.shape_ = std::move(made);
  } else if (!c.shapeReusable()) {
    c.shape_ = c.makeShape(c.nodeScale());
  }
  c.builtScale_ = c.nodeScale();
  c.shapeStale_ = false;
  c.needsRebuild_ = false;
  if (!c.shape_) return;
  c.watch(c.node());
  if (body && !c.trigger_) {
    bodyChanged(*body);
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c.shape_.get());
  object->setWorldTransform(c.worldTransform());
  object->setUserPointer(&c);
  object->setUserIndex(physics::kOwnerCollider);
  object->setFriction(c.friction_);
  object->setRestitution(c.bounciness_);
  int flags = 0;
  if (c.trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (!body) flags |= btCollisionObject::CF_STATIC_OBJECT;
  object->setCollisionFlags(flags);
  // Static shapes only need looking at when something awake comes near; a trigger riding on
  // a body must be checked every step.
  object->forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  const int group =
      c.trigger_ ? (body ? physics::kBodyTrigger : physics::kStaticTrigger) : physics::kStatic;
  const int meets = c.trigger_ && !c.meetsSolids_ ? physics::kTriggers : ~0;
  bullet_->world.addCollisionObject(object.get(), group, physics::maskOf(group) & meets);
  c.object_ = std::move(object);
  c.markSeen();
  staticSolidChanged(c);
}

// Only solids count: no remembered ray looks at triggers. The collider's own object tells
// what was built (isTrigger may just have been switched).
void PhysicsWorld::staticSolidChanged(const Collider& collider) {
  const int flags = collider.object_->getCollisionFlags();
  if (!(flags & btCollisionObject::CF_NO_CONTACT_RESPONSE)) staticsVersion_ = nextStaticsVersion();
}

void PhysicsWorld::rebuildBody(Rigidbody& body) {
  btRigidBody& rb = *body.body_;
  if (body.inWorld_) bullet_->world.removeRigidBody(&rb);
  std::vector<Collider*> solids;
  for (Collider* c : colliders_) {
    if (c->body_ == &body && !c->trigger_ && c->shape_) solids.push_back(c);
  }
  body.rebuildShape(solids);
  rb.forceActivationState(body.kinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  const int group = body.kinematic_ ? physics::kKinematic : physics::kDynamic;
  bullet_->world.addRigidBody(&rb, group, solids.empty() ? 0 : physics::maskOf(group));
  if (!body.useGravity_) rb.setGravity(btVector3(0, 0, 0));
  rb.activate(true);
  body.inWorld_ = true;
}

// Colliders with their own collision object (static ones and triggers) follow their nodes:
// those whose node moved since they last followed it, as their node watch queued them. A new
// scale rebuilds the collider instead, which watches its node afresh.
void PhysicsWorld::followNodes() {
  for (Collider* c : moved_) {
    c->moveQueued_ = false;
    if (!(c->nodeScale() == c->builtScale_)) {
      colliderChanged(*c);
      continue;
    }
    c->markSeen();
    c->object_->setWorldTransform(c->worldTransform());
    bullet_->world.updateSingleAabb(c->object_.get());
    staticSolidChanged(*c);
  }
  moved_.clear();
}

// The step.

void PhysicsWorld::fixedStep(float dt) {
  flushChanges();
  followNodes();
  for (Rigidbody* b : bodies_) b->beforeStep(dt);
  for (WheelCollider* w : wheels_) w->findGround(dt);
  for (WheelCollider* w : wheels_) w->applySuspension();
  for (WheelCollider* w : wheels_) w->applyTyre(dt);
  bullet_->dispatcher.clearTriggerTouches();
  bullet_->world.stepSimulation(dt, 0);
  for (Rigidbody* b : bodies_) b->afterStep();
  followNodes();
  ++stepCount_;
  reportContacts();
}

bool PhysicsWorld::resolveHit(const void* object, int childIndex, Collider*& collider) const {
  const auto* o = static_cast<const btCollisionObject*>(object);
  collider = nullptr;
  if (o->getUserIndex() == physics::kOwnerCollider) {
    collider = static_cast<Collider*>(o->getUserPointer());
  } else if (o->getUserIndex() == physics::kOwnerBody) {
    const auto* body = static_cast<const Rigidbody*>(o->getUserPointer());
    collider = body->childCollider(childIndex);
    if (!collider) collider = body->childCollider(0);
  }
  return collider && collider->world_ == this;
}

void PhysicsWorld::reportContacts() {
  Contacts& k = *contacts_;
  k.touches.clear();
  k.details.clear();
  btCollisionDispatcher& dispatcher = bullet_->dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      Collider *ca, *cb;
      if (!resolveHit(m->getBody0(), p.m_index0, ca) || !resolveHit(m->getBody1(), p.m_index1, cb))
        continue;
      if (ca->body_ && ca->body_ == cb->body_) continue;
      const bool trigger = ca->trigger_ || cb->trigger_;
      if (p.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
      const bool samePair =
          !k.touches.empty() && k.touches.back().a == ca->id_ && k.touches.back().b == cb->id_;
      if (!samePair) {
        k.touches.push_back(
            {ca->id_, cb->id_, trigger, trigger ? -1 : static_cast<int>(k.details.size())});
        if (!trigger) k.details.push_back({ca->id_, {}, Vec3(), Vec3()});
      }
      if (trigger) continue;
      Contacts::Details& d = k.details.back();
      const btVector3 normal = p.m_normalWorldOnB;
      d.points.push_back({toDg(p.getPositionWorldOnB()), toDg(normal), p.getDistance()});
      d.impulse += toDg(normal * p.getAppliedImpulse());
      if (d.points.size() == 1) {
        const Vec3 at = toDg(p.getPositionWorldOnA());
        auto velocityOf = [&at](const Collider* c) {
          return c->body_ ? c->body_->stepStartPointVelocity(at) : Vec3();
        };
        d.relativeVelocity = velocityOf(ca) - velocityOf(cb);
      }
    }
  }
  addTriggerTouches();
  k.tracker.update(k.touches, k);
}

void PhysicsWorld::addTriggerTouches() {
  for (const TriggerDispatcher::Touch& t : bullet_->dispatcher.triggerTouches()) {
    Collider *ca, *cb;
    if (!resolveHit(t.a, t.childA, ca) || !resolveHit(t.b, t.childB, cb)) continue;
    if (ca->body_ && ca->body_ == cb->body_) continue;
    contacts_->touches.push_back({ca->id_, cb->id_, true, -1});
  }
}

// Queries.

PhysicsQuery PhysicsWorld::query(const QueryOptions& options) {
  flushChanges();
  return PhysicsQuery(
      bullet_->world,
      [this](const btCollisionObject* o, int index) {
        Collider* c = nullptr;
        return resolveHit(o, index, c) ? c : nullptr;
      },
      options);
}

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                           float maxDistance, const QueryOptions& options) {
  return query(options).closest(origin, direction, maxDistance, hit);
}

bool PhysicsWorld::raycast(RayMemo& memo, const Vec3& origin, const Vec3& direction,
                           RaycastHit& hit, float maxDistance, const QueryOptions& options) {
  const PhysicsQuery q = query(options);  // first brings the world, and its version, up to date
  return q.closest(memo, staticsVersion_, origin, direction, maxDistance, hit);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, const QueryOptions& options) {
  return query(options).all(origin, direction, maxDistance);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& center, float radius,
                                                   const QueryOptions& options) {
  return query(options).overlapSphere(center, radius);
}

}  // namespace dg
