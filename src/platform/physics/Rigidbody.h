#pragma once
// A rigid body on a scene object, simulated by the scene's PhysicsWorld at the fixed step.
//
// Contract:
// - The body takes its shape from the solid colliders on its own object and on child objects
//   that have no body of their own (one compound body). Without colliders it still falls and
//   takes forces, but touches nothing.
// - After every physics step the node follows the body. A node moved by game code (its
//   watch has news since the body last wrote it) teleports the body there at the next step,
//   keeping its velocities. A collider on a child node that game code moved takes its new
//   place in the body at the next step. A kinematic body instead follows its node (or its
//   movePosition/moveRotation targets) and gets the velocity of that motion, so it pushes
//   dynamic bodies and takes part in trigger contacts.
// - The body's frame is its node's position and rotation (the node's scale is ignored here);
//   centerOfMass() and inertiaTensor() are expressed in that frame. Both follow the colliders
//   (worked out when the world next steps or is queried) until they are set explicitly;
//   reset*() returns to the automatic values.
// - Damping rule, applied once per step before forces: v *= 1 / (1 + dt * drag) and
//   w *= 1 / (1 + dt * angularDrag). A falling body with drag d therefore reaches a terminal
//   speed of g * (1 + dt * d) / d.
// - Freeze constraints use the engine's bit flags: position bits act along the world axes,
//   rotation bits about the body's own axes (so freezing rotation about Z keeps a bike from
//   rolling whichever way it faces).
// - Velocities are world space; angular velocity is in radians per second.
// - Interpolated bodies are drawn between their last two step poses: drawing code asks
//   drawnPosition/drawnRotation (or drawnCorrection for the whole subtree) with the engine's
//   Time::fixedStepAlpha(). Game logic always sees the latest step pose on the node.
// - Do not nest dynamic bodies: a dynamic body under a moving parent is teleported with it.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/math/Mat4.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

class btRigidBody;
class btCompoundShape;

namespace dg {

class Collider;
class PhysicsWorld;
class WheelCollider;

enum class ForceMode {
  Force,           // newtons, integrated over the step, scaled by mass
  Acceleration,    // metres per second squared, integrated over the step, mass ignored
  Impulse,         // newton seconds, applied at once
  VelocityChange,  // metres per second, applied at once, mass ignored
};

enum class RigidbodyInterpolation { None, Interpolate };

// Bit flags of Rigidbody::setConstraints (values as the engine has always used them).
struct RigidbodyConstraints {
  enum : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
  };
};

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float kilograms);
  float drag() const { return drag_; }
  void setDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool on);
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void setInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }
  int constraints() const { return constraints_; }
  void setConstraints(int flags);
  // Fastest spin the body may reach, in radians per second.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = radiansPerSecond; }
  // Sweeps fast bodies against static geometry so they do not pass through thin ground.
  bool continuousCollision() const { return continuous_; }
  void setContinuousCollision(bool on);

  Vec3 centerOfMass() const { return centerOfMass_; }
  void setCenterOfMass(const Vec3& local);
  void resetCenterOfMass();
  Vec3 worldCenterOfMass() const;
  // Principal moments (kg m^2) about the body's own axes through the centre of mass.
  Vec3 inertiaTensor() const { return inertia_; }
  void setInertiaTensor(const Vec3& moments);
  void resetInertiaTensor();

  Vec3 velocity() const;
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const;
  void setAngularVelocity(const Vec3& w);
  // Velocity of a world point moving with the body.
  Vec3 getPointVelocity(const Vec3& worldPoint) const;

  // Pose of the body (its node's world position and rotation after the last step).
  Vec3 position() const;
  Quat rotation() const;
  // Teleports at once, keeping velocities. A placement is the latest word: it drops a move of
  // the same kind (movePosition, moveRotation) queued before it and not yet stepped.
  void setPosition(const Vec3& p);
  void setRotation(const Quat& r);
  // Moves in the next physics step: a kinematic body travels there (pushing what it meets);
  // a dynamic one is placed there, keeping its velocities.
  void movePosition(const Vec3& p);
  void moveRotation(const Quat& r);

  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const Vec3& localTorque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const Vec3& force, const Vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);

  bool isSleeping() const;
  void sleep();
  void wakeUp();

  // Pose to draw at the given fraction of a step past the last one (no interpolation: the
  // last step pose).
  Vec3 drawnPosition(float alpha) const;
  Quat drawnRotation(float alpha) const;
  // Drawn pose times the inverse of the real one: multiply the world matrix of the node or any
  // of its descendants by it to draw them interpolated.
  Mat4 drawnCorrection(float alpha) const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  friend class WheelCollider;

  struct Shape;  // the compound shape and the colliders it is made of

  // Called by PhysicsWorld.
  btRigidBody& bulletBody() const { return *body_; }
  void rebuildShape(const std::vector<Collider*>& colliders);
  void beforeStep(float dt);
  void afterStep();
  Collider* childCollider(int index) const;
  void removeChild(Collider& collider);
  void detachFromWorld();
  // Used by wheel colliders: inverse of the effective mass at a point along a direction,
  // and an impulse at a world point.
  float inverseMassAt(const Vec3& worldPoint, const Vec3& direction) const;
  void applyImpulseAt(const Vec3& impulse, const Vec3& worldPoint);

  void applyMassProperties();
  void applyConstraintFactors();
  void refreshChildPoses();
  void placeBody(const Vec3& position, const Quat& rotation, bool teleport);
  void applyDampingAndForces(float dt);
  Vec3 stepStartPointVelocity(const Vec3& worldPoint) const;
  void recordPose(bool teleported);
  bool nodeMovedByGame() const;
  void noteWritten();
  void markDirty();

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<Shape> shape_;
  std::unique_ptr<btRigidBody> body_;
  bool inWorld_ = false;
  bool dirty_ = true;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 50.0f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  bool continuous_ = false;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  int constraints_ = RigidbodyConstraints::None;
  Vec3 centerOfMass_;
  bool centerOfMassSet_ = false;
  Vec3 inertia_{0.1f, 0.1f, 0.1f};
  bool inertiaSet_ = false;

  // Waiting for the next step.
  bool movePositionPending_ = false;
  bool moveRotationPending_ = false;
  Vec3 movePosition_;
  Quat moveRotation_;
  Vec3 force_, torque_, acceleration_, angularAcceleration_;

  // Velocities as the step began (what a collision reports as the impact velocity).
  Vec3 stepStartVelocity_, stepStartAngularVelocity_;
  // News of the node since the body last wrote it: a move by game code.
  NodeWatch moves_;
  // Written after each step.
  Vec3 previousPosition_, currentPosition_;
  Quat previousRotation_, currentRotation_;
};

}  // namespace dg
