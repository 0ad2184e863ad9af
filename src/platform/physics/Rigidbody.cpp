/*
 * Wraps one Bullet rigid body and keeps it and its scene node in step, whichever of the two moved.
 * Bullet integrates about the centre of mass while the node has its own origin, so poses go in
 * through placeBody and come out through position(), both shifting by centerOfMass_. Continuous
 * forces and requested moves are only stored until beforeStep hands them to Bullet; afterStep then
 * lets the node follow and records its pose for interpolated drawing. A change of mass, inertia,
 * freezes or child colliders ends in applyMassProperties, which works out Bullet's mass data
 * afresh.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsGroups.h"
#include "platform/physics/PhysicsWorld.h"

namespace dg {

using bullet::toBt;
using bullet::toDg;

namespace {
// Inertia of a body without colliders: a solid ball of 0.5 m radius.
constexpr float kBareInertiaPerKg = 0.1f;
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

bool frozen(int flags, int bit) {
  return (flags & bit) != 0;
}
}  // namespace

// What Bullet collides with for this body. The vectors run parallel: entry i describes the
// compound's child i, which is also that collider's childIndex_. The compound points at shapes the
// colliders own.
struct Rigidbody::Shape {
  btCompoundShape compound{false, 4};
  btSphereShape placeholder{0.05f};  // stands in while there are no solid colliders
  std::vector<Collider*> children;
  std::vector<Vec3> childPositions;  // in the body's frame, before the centre-of-mass shift
  std::vector<Quat> childRotations;
  Vec3 autoCenter;
  Vec3 autoInertiaPerKg{kBareInertiaPerKg, kBareInertiaPerKg, kBareInertiaPerKg};
};

Rigidbody::Rigidbody() : shape_(std::make_unique<Shape>()) {
  // There is no motion state: beforeStep and afterStep carry poses between node and body instead.
  // The placeholder gives Bullet a valid shape until rebuildShape supplies the compound.
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, &shape_->placeholder,
                                                toBt(inertia_ * mass_));
  body_ = std::make_unique<btRigidBody>(info);
  body_->setFlags(0);  // no gyroscopic terms: they fight frozen axes and are not needed here
  // Bullet's own damping stays off because applyDampingAndForces does the drag; both together
  // would slow the body twice.
  body_->setDamping(0.0f, 0.0f);
  body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
  body_->setUserPointer(this);
  body_->setUserIndex(physics::kOwnerBody);
}

Rigidbody::~Rigidbody() {
  detachFromWorld();
}

void Rigidbody::onEnable() {
  moves_.watch(node());
  world_ = &scene().system<PhysicsWorld>();
  const Vec3 p = node().position();
  const Quat q = node().rotation();
  // Placed as a teleport before it joins the world, so the distance from its old pose is not taken
  // for motion.
  placeBody(p, q, true);
  world_->addBody(*this);
}

void Rigidbody::onDisable() {
  detachFromWorld();
}

// Clearing world_ makes a second call harmless, as when the destructor runs after onDisable.
void Rigidbody::detachFromWorld() {
  if (world_) world_->removeBody(*this);
  world_ = nullptr;
}

void Rigidbody::markDirty() {
  dirty_ = true;
  if (world_) world_->bodyChanged(*this);
}

void Rigidbody::setMass(float kilograms) {
  // The floor matters because Bullet treats a mass of 0 as a static body.
  mass_ = std::max(kilograms, 1e-4f);
  applyMassProperties();
}

// Bullet keeps a gravity value per body, so changing the flag is not enough: the value must be set
// or zeroed as well. The flag stops the world from giving its own gravity to the body later.
void Rigidbody::setUseGravity(bool on) {
  useGravity_ = on;
  if (on) {
    body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    if (world_) body_->setGravity(toBt(world_->gravity()));
  } else {
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(btVector3(0, 0, 0));
  }
}

// Only stops the body and asks for a rebuild; the mass and the collision flags switch when
// applyMassProperties next runs.
void Rigidbody::setKinematic(bool on) {
  if (kinematic_ == on) return;
  kinematic_ = on;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  markDirty();
}

void Rigidbody::setConstraints(int flags) {
  constraints_ = flags & RigidbodyConstraints::FreezeAll;
  applyMassProperties();
}

void Rigidbody::setContinuousCollision(bool on) {
  continuous_ = on;
  markDirty();
}

// Moves the centre of mass without moving the node or changing how the body travels. Pose and
// velocity are read first, because position() depends on centerOfMass_. A spinning body has
// another velocity at the new centre: with the old centre at rest, no rotation and a spin of (0,
// 2, 0), a shift of (1, 0, 0) gives (0, 0, -2).
void Rigidbody::setCenterOfMass(const Vec3& local) {
  if (centerOfMassSet_ && local == centerOfMass_) return;
  const Vec3 nodePos = position();
  const Quat rot = rotation();
  const Vec3 oldVelocityPoint = worldCenterOfMass();
  const Vec3 v = getPointVelocity(oldVelocityPoint + rot * (local - centerOfMass_));
  centerOfMass_ = local;
  centerOfMassSet_ = true;
  refreshChildPoses();
  placeBody(nodePos, rot, false);
  body_->setLinearVelocity(toBt(v));
}

void Rigidbody::resetCenterOfMass() {
  centerOfMassSet_ = false;
  refreshChildPoses();
}

Vec3 Rigidbody::worldCenterOfMass() const {
  return toDg(body_->getCenterOfMassPosition());
}

void Rigidbody::setInertiaTensor(const Vec3& moments) {
  // Negative moments become 0, which Bullet reads as infinite inertia: the body cannot turn about
  // that axis.
  inertia_ = {std::max(moments.x, 0.0f), std::max(moments.y, 0.0f), std::max(moments.z, 0.0f)};
  inertiaSet_ = true;
  applyMassProperties();
}

void Rigidbody::resetInertiaTensor() {
  inertiaSet_ = false;
  applyMassProperties();
}

Vec3 Rigidbody::velocity() const {
  return toDg(body_->getLinearVelocity());
}

void Rigidbody::setVelocity(const Vec3& v) {
  if (kinematic_) return;
  // Bullet applies the linear factor to impulses, not to a velocity set directly, so frozen axes
  // are masked here.
  body_->setLinearVelocity(toBt(v) * body_->getLinearFactor());
  body_->activate();
}

Vec3 Rigidbody::angularVelocity() const {
  return toDg(body_->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
  if (kinematic_) return;
  // Frozen axes are the body's own: take their part out in the body frame.
  const Quat q = rotation();
  Vec3 local = q.inverse() * w;
  if (frozen(constraints_, RigidbodyConstraints::FreezeRotationX)) local.x = 0;
  if (frozen(constraints_, RigidbodyConstraints::FreezeRotationY)) local.y = 0;
  if (frozen(constraints_, RigidbodyConstraints::FreezeRotationZ)) local.z = 0;
  body_->setAngularVelocity(toBt(q * local));
  body_->activate();
}

Vec3 Rigidbody::getPointVelocity(const Vec3& worldPoint) const {
  // Bullet expects the point relative to the centre of mass, in world axes.
  return toDg(body_->getVelocityInLocalPoint(toBt(worldPoint) - body_->getCenterOfMassPosition()));
}

// The inverse of placeBody: takes the rotated centre of mass off Bullet's origin to get the node's
// position.
Vec3 Rigidbody::position() const {
  const btTransform& t = body_->getWorldTransform();
  return toDg(t.getOrigin()) - toDg(t.getRotation()) * centerOfMass_;
}

Quat Rigidbody::rotation() const {
  return toDg(body_->getWorldTransform().getRotation());
}

// Teleports at once and drops a pending movePosition, which would otherwise override this at the
// next step. noteWritten must follow the write to the node, or beforeStep would take it for a move
// by game code.
void Rigidbody::setPosition(const Vec3& p) {
  movePositionPending_ = false;
  const Quat q = rotation();
  placeBody(p, q, true);
  node().setPosition(p);
  noteWritten();
  recordPose(true);
}

void Rigidbody::setRotation(const Quat& r) {
  moveRotationPending_ = false;
  // Keeping the node's position makes the body turn about the node's origin, not about its centre
  // of mass.
  const Vec3 p = position();
  placeBody(p, r.normalized(), true);
  node().setRotation(r);
  noteWritten();
  recordPose(true);
}

// Only stores the target. beforeStep applies it, in preference to the node's own position, and
// afterStep clears it; a later call before the step replaces it.
void Rigidbody::movePosition(const Vec3& p) {
  movePosition_ = p;
  movePositionPending_ = true;
}

void Rigidbody::moveRotation(const Quat& r) {
  moveRotation_ = r.normalized();
  moveRotationPending_ = true;
}

// Force and Acceleration add up until the next step, where they are multiplied by dt; the other
// two modes act at once. With a mass of 2 and dt 0.02, a Force of 10 becomes an impulse of 0.2 and
// changes the velocity by 0.1, while a VelocityChange of 10 changes it by 10.
void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      acceleration_ += force;
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(toBt(force));
      break;
    case ForceMode::VelocityChange:
      body_->applyCentralImpulse(toBt(force * mass_));
      break;
  }
  body_->activate();
}

void Rigidbody::addRelativeForce(const Vec3& localForce, ForceMode mode) {
  addForce(rotation() * localForce, mode);
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      torque_ += torque;
      break;
    case ForceMode::Acceleration:
      angularAcceleration_ += torque;
      break;
    case ForceMode::Impulse:
      body_->applyTorqueImpulse(toBt(torque));
      break;
    case ForceMode::VelocityChange:
      // Going through setAngularVelocity removes the part about frozen axes.
      setAngularVelocity(angularVelocity() + torque);
      break;
  }
  body_->activate();
}

void Rigidbody::addRelativeTorque(const Vec3& localTorque, ForceMode mode) {
  addTorque(rotation() * localTorque, mode);
}

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  addForce(force, mode);
  // The turning part is arm x force about the centre of mass: an arm of (1, 0, 0) and a force of
  // (0, 10, 0) give (0, 0, 10).
  const Vec3 arm = worldPoint - worldCenterOfMass();
  addTorque(cross(arm, force), mode);
}

bool Rigidbody::isSleeping() const {
  return !kinematic_ && !body_->isActive();
}

void Rigidbody::sleep() {
  if (kinematic_) return;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
  // The forced form is needed for kinematic bodies, which a plain activate() leaves as they are.
  body_->activate(true);
}

// Blends the last two recorded poses. Once game code has moved the node those records are out of
// date until the next step, so the node's own pose is used.
Vec3 Rigidbody::drawnPosition(float alpha) const {
  if (interpolation_ == RigidbodyInterpolation::None || nodeMovedByGame()) return node().position();
  return lerp(previousPosition_, currentPosition_, alpha);
}

Quat Rigidbody::drawnRotation(float alpha) const {
  if (interpolation_ == RigidbodyInterpolation::None || nodeMovedByGame()) return node().rotation();
  return slerp(previousRotation_, currentRotation_, math::clamp01(alpha));
}

// The transform that carries the node's real pose to its drawn one, to be applied on the left of
// world matrices. With steps at x = 9.6 and x = 10, alpha 0.5 and no rotation, it is a shift of
// -0.2 in x. Both poses use unit scale, so the node's scale plays no part.
Mat4 Rigidbody::drawnCorrection(float alpha) const {
  const Mat4 drawn = Mat4::trs(drawnPosition(alpha), drawnRotation(alpha), Vec3::one());
  const Mat4 real = Mat4::trs(node().position(), node().rotation(), Vec3::one());
  return drawn * real.affineInverse();
}

bool Rigidbody::nodeMovedByGame() const {
  return moves_.moved();
}

// The colliders' own watches tell at the next step whether game code moved one of them since
// (a move of this node by game code moves them too).
void Rigidbody::noteWritten() {
  moves_.markSeen();
  for (Collider* c : shape_->children) c->markSeen();
}

// A teleport overwrites the previous pose too, so that drawing does not sweep across the jump.
void Rigidbody::recordPose(bool teleported) {
  currentPosition_ = node().position();
  currentRotation_ = node().rotation();
  if (teleported) {
    previousPosition_ = currentPosition_;
    previousRotation_ = currentRotation_;
  }
}

void Rigidbody::placeBody(const Vec3& position, const Quat& rotation, bool teleport) {
  // Bullet's origin is the centre of mass: a node at the origin with centre (0, 1, 0) and no
  // rotation puts the body at y = 1.
  const btTransform t = bullet::toBt(position + rotation * centerOfMass_, rotation);
  body_->setWorldTransform(t);
  // Bullet compares this second transform with the current one to find a kinematic body's
  // velocity. Moving both means no velocity; moving only the first means the body travelled.
  if (teleport) body_->setInterpolationWorldTransform(t);
  if (world_ && inWorld_ && !kinematic_) body_->activate();
}

// Mass properties and freezes.

void Rigidbody::applyMassProperties() {
  if (kinematic_) {
    body_->setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    // Automatic inertia scales with the mass, so 0.1 per kg at 5 kg gives 0.5; moments set by the
    // caller stay as given. The freezes below change only the local copy, so inertia_ keeps the
    // full values for when they are lifted.
    Vec3 moments = inertiaSet_ ? inertia_ : shape_->autoInertiaPerKg * mass_;
    if (!inertiaSet_) inertia_ = moments;
    // Zero moments mean infinite inertia to Bullet: the frozen axes cannot turn.
    if (frozen(constraints_, RigidbodyConstraints::FreezeRotationX)) moments.x = 0;
    if (frozen(constraints_, RigidbodyConstraints::FreezeRotationY)) moments.y = 0;
    if (frozen(constraints_, RigidbodyConstraints::FreezeRotationZ)) moments.z = 0;
    body_->setMassProps(mass_, toBt(moments));
  }
  // setMassProps changes only the local inverse inertia; the world-space tensor has to be
  // refreshed from it.
  body_->updateInertiaTensor();
  applyConstraintFactors();
  if (kinematic_) {
    // setMassProps(0) marks the body static; it must stay kinematic to carry its velocity.
    body_->setCollisionFlags((body_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  }
}

void Rigidbody::applyConstraintFactors() {
  const btVector3 linear(frozen(constraints_, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                         frozen(constraints_, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                         frozen(constraints_, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
  body_->setLinearFactor(linear);
  // The factor holds back later impulses only, so velocity already present along a frozen axis is
  // removed here. The next line does the same for spin.
  body_->setLinearVelocity(body_->getLinearVelocity() * linear);
  if (constraints_ & RigidbodyConstraints::FreezeRotation) setAngularVelocity(angularVelocity());
}

// Shape.

void Rigidbody::rebuildShape(const std::vector<Collider*>& colliders) {
  Shape& s = *shape_;
  while (s.compound.getNumChildShapes() > 0) {
    // Taking the last child each time leaves the order of the others alone, since Bullet fills a
    // gap with the last child.
    s.compound.removeChildShapeByIndex(s.compound.getNumChildShapes() - 1);
  }
  s.children = colliders;
  s.childPositions.assign(colliders.size(), Vec3());
  s.childRotations.assign(colliders.size(), Quat());
  for (size_t i = 0; i < colliders.size(); ++i) {
    colliders[i]->childIndex_ = static_cast<int>(i);
    // The identity transform is provisional; refreshChildPoses sets the real one, and must run
    // before the bounds are read below.
    s.compound.addChildShape(btTransform::getIdentity(), colliders[i]->shape_.get());
  }
  body_->setCollisionShape(colliders.empty() ? static_cast<btCollisionShape*>(&s.placeholder)
                                             : &s.compound);
  if (!colliders.empty()) {
    // Bullet has one friction and one restitution per body, so the first collider decides for them
    // all.
    body_->setFriction(colliders.front()->friction());
    body_->setRestitution(colliders.front()->bounciness());
  }
  refreshChildPoses();
  if (continuous_ && !colliders.empty()) {
    btVector3 lo, hi;
    s.compound.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = hi - lo;
    const float smallest = std::min({extent.x(), extent.y(), extent.z()});
    // Bounds of 2 x 1 x 0.2 give a threshold of 0.1 and a swept sphere of radius 0.08: the sweep
    // starts once a step covers more than half the thinnest side, and the sphere fits inside it.
    body_->setCcdMotionThreshold(0.5f * smallest);
    body_->setCcdSweptSphereRadius(0.4f * smallest);
  } else {
    body_->setCcdMotionThreshold(0.0f);
  }
  dirty_ = false;
}

Collider* Rigidbody::childCollider(int index) const {
  const auto& c = shape_->children;
  return index >= 0 && index < static_cast<int>(c.size()) ? c[static_cast<size_t>(index)] : nullptr;
}

void Rigidbody::removeChild(Collider& collider) {
  // A rebuild renumbers the remaining children and leaves the compound without a pointer to the
  // removed collider's shape.
  std::vector<Collider*> rest = shape_->children;
  std::erase(rest, &collider);
  rebuildShape(rest);
}

// Recomputes where each child collider sits in the body's frame, the automatic centre of mass
// and inertia, and the compound's child transforms (shifted so the centre of mass is the
// origin Bullet integrates about).
void Rigidbody::refreshChildPoses() {
  Shape& s = *shape_;
  // Read before centerOfMass_ changes, as position() would give another answer afterwards.
  const Vec3 placedAt = position();
  const Quat placedRotation = rotation();
  const Vec3 oldCenter = centerOfMass_;
  const Node& bodyNode = node();
  const Quat toBody = bodyNode.rotation().inverse();
  const Vec3 origin = bodyNode.position();
  float totalVolume = 0.0f;
  Vec3 weighted;
  std::vector<float> volumes(s.children.size());
  for (size_t i = 0; i < s.children.size(); ++i) {
    Collider& c = *s.children[i];
    const Node& n = c.node();
    s.childPositions[i] = toBody * (n.transformPoint(c.localCenter()) - origin);
    s.childRotations[i] = (toBody * n.rotation()).normalized();
    // The floor keeps totalVolume above zero whenever there are children, so the shares below can
    // be divided out.
    volumes[i] = std::max(c.volume(c.builtScale_), 1e-6f);
    totalVolume += volumes[i];
    weighted += s.childPositions[i] * volumes[i];
  }
  s.autoCenter = totalVolume > 0 ? weighted / totalVolume : Vec3();
  if (!centerOfMassSet_) centerOfMass_ = s.autoCenter;

  Vec3 inertia;
  for (size_t i = 0; i < s.children.size(); ++i) {
    // Mass is shared by volume, as if the density were even. The shares add up to 1, so the sum is
    // the inertia per kilogram.
    const float share = volumes[i] / totalVolume;
    btVector3 own;
    s.children[i]->shape_->calculateLocalInertia(share, own);
    // Rotate the child's principal moments into the body frame (diagonal part only), then
    // move them to the centre of mass.
    const Quat& r = s.childRotations[i];
    const Vec3 ax = r * Vec3::right(), ay = r * Vec3::up(), az = r * Vec3::forward();
    const Vec3 d = s.childPositions[i] - centerOfMass_;
    for (int k = 0; k < 3; ++k) {
      inertia[k] += ax[k] * ax[k] * own.x() + ay[k] * ay[k] * own.y() + az[k] * az[k] * own.z();
      // Parallel axis theorem. Volumes 1 and 3 at x = 0 and x = 4 put the centre at x = 3; about y
      // the offsets add 0.25 * 9 + 0.75 * 1 = 3.
      inertia[k] += share * (d.sqrMagnitude() - d[k] * d[k]);
    }
    const btTransform t(toBt(r), toBt(s.childPositions[i] - centerOfMass_));
    // The bounds are not updated per child; recalculateLocalAabb does it once after the loop.
    s.compound.updateChildTransform(static_cast<int>(i), t, false);
  }
  if (!s.children.empty()) {
    s.compound.recalculateLocalAabb();
    s.autoInertiaPerKg = inertia;
  }
  applyMassProperties();
  // Bullet's origin has to follow the new centre, or the node would appear to jump by the
  // difference.
  if (!(centerOfMass_ == oldCenter)) placeBody(placedAt, placedRotation, false);
}

// Step.

void Rigidbody::beforeStep(float dt) {
  const bool nodeMoved = nodeMovedByGame();
  Vec3 p = nodeMoved ? node().position() : position();
  Quat q = nodeMoved ? node().rotation() : rotation();
  if (movePositionPending_) p = movePosition_;
  if (moveRotationPending_) q = moveRotation_;
  const bool moved = nodeMoved || movePositionPending_ || moveRotationPending_;
  if (kinematic_) {
    // Only the current transform changes: Bullet derives the velocity from the motion.
    if (moved) placeBody(p, q, false);
  } else {
    // Only a move of the node by game code counts as a teleport and resets the drawn poses;
    // movePosition and moveRotation leave them, so drawing glides to the target.
    if (moved) placeBody(p, q, nodeMoved);
    if (nodeMoved) recordPose(true);
    applyDampingAndForces(dt);
  }
  // Taken after drag and stored forces but before Bullet advances; stepStartPointVelocity answers
  // from these.
  stepStartVelocity_ = velocity();
  stepStartAngularVelocity_ = angularVelocity();
  bool childMoved = false;
  for (size_t i = 0; i < shape_->children.size() && !childMoved; ++i) {
    // Colliders on the body's own node move with it; only those on other nodes can shift within
    // the body's frame.
    childMoved = &shape_->children[i]->node() != &node() && shape_->children[i]->moved();
  }
  if (childMoved) refreshChildPoses();
}

void Rigidbody::applyDampingAndForces(float dt) {
  // Dividing by 1 + dt * drag slows the body without reversing it, however large the drag: drag 5
  // at dt 0.02 turns 10 into about 9.09. Forces are added afterwards, so they are not damped in
  // the step that applies them.
  btVector3 v = body_->getLinearVelocity() * (1.0f / (1.0f + dt * drag_));
  btVector3 w = body_->getAngularVelocity() * (1.0f / (1.0f + dt * angularDrag_));
  if (w.length() > maxAngularVelocity_) w *= maxAngularVelocity_ / w.length();
  body_->setLinearVelocity(v);
  body_->setAngularVelocity(w);
  if (force_.sqrMagnitude() > 0 || acceleration_.sqrMagnitude() > 0) {
    body_->applyCentralImpulse(toBt((force_ + acceleration_ * mass_) * dt));
  }
  if (torque_.sqrMagnitude() > 0) body_->applyTorqueImpulse(toBt(torque_ * dt));
  if (angularAcceleration_.sqrMagnitude() > 0) {
    setAngularVelocity(angularVelocity() + angularAcceleration_ * dt);
  }
  // Stored forces last for one step; a lasting push has to be added again before each step.
  force_ = acceleration_ = torque_ = angularAcceleration_ = Vec3();
}

void Rigidbody::afterStep() {
  Node& n = node();
  const bool moveWasPending = movePositionPending_ || moveRotationPending_;
  movePositionPending_ = moveRotationPending_ = false;
  // A kinematic node is normally the source of the pose, so it is written only after a requested
  // move. A sleeping body has not moved, so its node is left alone.
  const bool follows = kinematic_ ? moveWasPending : body_->isActive();
  if (follows) n.setPositionAndRotation(position(), rotation());
  noteWritten();
  // The old current pose becomes the previous one before recordPose replaces it, giving the pair
  // that drawing blends.
  previousPosition_ = currentPosition_;
  previousRotation_ = currentRotation_;
  recordPose(false);
}

Vec3 Rigidbody::stepStartPointVelocity(const Vec3& worldPoint) const {
  return stepStartVelocity_ + cross(stepStartAngularVelocity_, worldPoint - worldCenterOfMass());
}

// Wheel support.

float Rigidbody::inverseMassAt(const Vec3& worldPoint, const Vec3& direction) const {
  if (kinematic_) return 0.0f;
  const btVector3 n = toBt(direction);
  const btVector3 r = toBt(worldPoint) - body_->getCenterOfMassPosition();
  const btVector3 rn = r.cross(n);
  const btVector3 linear = n * body_->getLinearFactor();
  return body_->getInvMass() * linear.dot(n) + rn.dot(body_->getInvInertiaTensorWorld() * rn);
}

// Acts at once and, unlike addForce, does not wake the body.
void Rigidbody::applyImpulseAt(const Vec3& impulse, const Vec3& worldPoint) {
  if (kinematic_) return;
  body_->applyImpulse(toBt(impulse), toBt(worldPoint) - body_->getCenterOfMassPosition());
}

}  // namespace dg
