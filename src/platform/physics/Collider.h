#pragma once
// Base of the shapes that take part in physics: box, sphere, capsule and triangle mesh.
//
// Contract:
// - A collider belongs to the nearest enabled Rigidbody on its object or its parents (its
//   attached body) and then moves with it as part of one compound body; without one it is
//   static. A new parent for its object or for one above it settles the body again at the
//   next step or query: under a body, under another one, or out from under one. Static colliders
//   may still be moved by game code (they follow their node each step) and are resized when their
//   node's scale changes.
// - A solid collider blocks bodies. A trigger blocks nothing and reports overlaps: enter
//   once, stay every physics step, exit once. Triggers report pairs where at least one side
//   has a body, dynamic or kinematic: a kinematic body (an agent-driven rider) entering a
//   static trigger volume is reported like a dynamic one.
// - Contacts are reported per pair of colliders (a body with two colliders in one trigger
//   enters it twice), after the step in which they begin or end,
//   to every component of both colliders' objects, and also to the components of the
//   attached body's object when the collider sits on a child of it (unless the collider is
//   set to report to its own object only: a sensor whose contacts are its own business).
//   Disabled behaviours on active objects receive them too, so they can enable themselves
//   in response.
// - Disabling a collider, deactivating its object or destroying it ends its contacts at
//   once with exit calls to the other side (its own inactive object is not called).
// - A trigger may be set to meet other triggers only: solid colliders then pass through it
//   unreported (and cost nothing).
// - Switching isTrigger or meetsSolids ends the collider's contacts; they begin again as the
//   new kind.
// - tag() is the tag of the collider's object, as game code compares it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vec3.h"

class btCollisionShape;
class btCollisionObject;
class btTransform;

namespace dg {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component, private NodeWatch {
 public:
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool on);
  Rigidbody* attachedRigidbody() const { return body_; }
  // Whether a trigger meets solid colliders as well as other triggers (the default).
  bool meetsSolids() const { return meetsSolids_; }
  void setMeetsSolids(bool on);
  // Whether contacts also reach the components of the attached body's object (the default).
  bool reportsToBody() const { return reportsToBody_; }
  void setReportsToBody(bool on) { reportsToBody_ = on; }
  const std::string& tag() const { return object().tag(); }
  bool compareTag(std::string_view tag) const { return object().compareTag(tag); }

  // Surface response, combined with the other collider's by averaging friction and taking
  // the larger bounciness. A body uses the values of its first solid collider.
  float friction() const { return friction_; }
  void setFriction(float f);
  float bounciness() const { return bounciness_; }
  void setBounciness(float b);

  // World-space box around the collider (valid once the world has seen it).
  Bounds bounds() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  Collider();
  // Shape in the collider's own frame, with the node's scale applied. Called by the world
  // whenever the shape must be (re)built.
  virtual std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const = 0;
  // makeShape in two parts, for shapes slow to make: what reads the scene or reports is done
  // now, and the rest is returned as a job that reads nothing else, so the world may run the
  // jobs of several colliders side by side. Empty when makeShape is quick.
  using ShapeJob = std::function<std::unique_ptr<btCollisionShape>()>;
  virtual ShapeJob shapeJob(const Vec3& scale) const;
  // Volume in cubic metres, used to share a body's mass among its colliders.
  virtual float volume(const Vec3& scale) const = 0;
  // Where the shape's origin sits in the node's local frame (the node's scale applies).
  virtual Vec3 localCenter() const = 0;
  // Call when a shape parameter changes.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  void rejoinWorld();
  // Pose of the shape in the world: the node's rotation at its transformed centre.
  btTransform worldTransform() const;
  Vec3 nodeScale() const;
  // The shape built last still fits: no shape parameter or scale changed since. A collider
  // switched off and on again (a track put away and brought back) keeps its shape, whose
  // triangle tree is slow to make.
  bool shapeReusable() const;
  // A built collider watches its node. One with its own collision object queues itself with
  // the world at the first news; for one in a body's compound shape, the body reads the news
  // at each step.
  void onMoved() override;
  // A built collider's node or an ancestor got a new parent: the world checks which body it
  // belongs to now.
  void onReparented() override;

  PhysicsWorld* world_ = nullptr;
  Rigidbody* body_ = nullptr;
  uint32_t id_ = 0;       // 0 until first registered
  uint64_t idWorld_ = 0;  // serial of the world whose list id_ numbers
  bool needsRebuild_ = true;
  bool trigger_ = false;
  bool reportsToBody_ = true;
  bool meetsSolids_ = true;
  float friction_ = 0.6f;
  float bounciness_ = 0.0f;

  // The built shape and, for static colliders and triggers, its own collision object.
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;
  Vec3 builtScale_;
  bool shapeStale_ = true;  // a shape parameter changed since shape_ was made
  bool moveQueued_ = false;
  bool reattachQueued_ = false;
  int childIndex_ = -1;  // index in the body's compound shape
};

}  // namespace dg
