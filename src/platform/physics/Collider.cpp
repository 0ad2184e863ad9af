/*
 * Ties a collider to the physics world: enabling adds it, disabling or destroying removes it, and
 * changes in between are passed on while world_ is set. The built shape and its stale flag outlive
 * a removal by themselves, so shapeReusable() can decide whether the shape still fits.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/Scene.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace dg {

Collider::Collider() = default;

Collider::~Collider() {
  if (world_) world_->removeCollider(*this);
}

void Collider::onEnable() {
  scene().system<PhysicsWorld>().addCollider(*this);
}

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

void Collider::setTrigger(bool on) {
  if (trigger_ == on) return;
  trigger_ = on;
  rejoinWorld();
}

void Collider::setMeetsSolids(bool on) {
  if (meetsSolids_ == on) return;
  meetsSolids_ = on;
  rejoinWorld();
}

// Contacts of the old kind end; the collider comes back as the new kind.
void Collider::rejoinWorld() {
  // Held in a local, so adding the collider back does not depend on what the removal does to
  // world_.
  if (PhysicsWorld* world = world_) {
    world->removeCollider(*this);
    world->addCollider(*this);
  }
}

void Collider::setFriction(float f) {
  friction_ = f < 0.0f ? 0.0f : f;
  if (object_) object_->setFriction(friction_);
}

void Collider::setBounciness(float b) {
  bounciness_ = math::clamp01(b);
  if (object_) object_->setRestitution(bounciness_);
}

void Collider::shapeChanged() {
  // Set even without a world, so a shape changed while the collider is off is not reused later.
  shapeStale_ = true;
  if (world_) world_->colliderChanged(*this);
}

bool Collider::shapeReusable() const {
  return shape_ && !shapeStale_ && nodeScale() == builtScale_;
}

Bounds Collider::bounds() const {
  // Before a shape exists the box has no size and sits at the node's position.
  if (!shape_) return Bounds(node().position(), Vec3());
  btVector3 lo, hi;
  shape_->getAabb(worldTransform(), lo, hi);
  return Bounds::fromMinMax(bullet::toDg(lo), bullet::toDg(hi));
}

btTransform Collider::worldTransform() const {
  return bullet::toBt(node().transformPoint(localCenter()), node().rotation());
}

void Collider::onMoved() {
  if (world_ && object_) world_->colliderMoved(*this);
}

void Collider::onReparented() {
  if (world_) world_->colliderReparented(*this);
}

Vec3 Collider::nodeScale() const {
  const Vec3 s = node().lossyScale();
  // Mirroring gives negative scales; shapes need plain sizes, so (-2, 1, 1) counts as (2, 1, 1).
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

Collider::ShapeJob Collider::shapeJob(const Vec3&) const {
  return {};
}

}  // namespace dg
