#pragma once
// A wheel: a ray-cast suspension with a tyre, on its own child object of a body's object.
// It drives the nearest body above it (getComponentInParent) once per physics step.
//
// Frame: the suspension runs along the node's -up axis. The node marks the wheel centre at
// full compression; the centre can drop by suspensionDistance from there. The tyre rolls
// along the node's forward axis turned by steerAngle (degrees, positive turns right) about
// the node's up axis.
//
// The model, per physics step, before the world advances (WheelCollider.cpp has the detail):
// 1. A ray from the node down, suspensionDistance + radius long, finds the ground (the own
//    body and triggers are ignored). Compression x = suspensionDistance + radius - distance,
//    clamped to [0, suspensionDistance].
// 2. Suspension force along the node's up axis at the contact point:
//    F = spring * (x - targetPosition * suspensionDistance) + damper * dx/dt, never pulling.
//    The damper part is computed implicitly against the body's effective mass at the wheel,
//    so stiff dampers on light bodies stay stable. At rest under a load W the compression is
//    targetPosition * suspensionDistance + W / spring. A wheel pressed past full compression
//    is stopped like a rigid contact.
// 3. Tyre: forward slip = (ground speed - wheel surface speed) / max(|ground speed|,
//    |surface speed|, 0.5 m/s), positive while braking, negative while spinning up; sideways
//    slip = the slip angle atan(sideways speed / |forward speed|) in radians. Each friction
//    curve gives force = value(slip) * stiffness * load, and the pair is limited together to
//    an ellipse of the curves' peaks. No force may do more than stop the sliding within the
//    step, so any stiffness is stable.
// 4. Spin: motor torque accelerates the wheel, the tyre's force turns it back, brake torque,
//    rolling resistance (1.5 % of the load at the radius) and wheelDampingRate slow it
//    toward standstill, never reversing it. The spin inertia is 0.5 * mass * radius^2: the
//    wheel mass sets nothing else, so heavy wheels only make the wheel slower to spin up and
//    to stop. A wheel whose body falls asleep stops.
// The suspensions of all wheels are worked out from the same state before any is applied,
// so the order of the wheels does not tilt the body; the tyres then act one after another.
// A disabled wheel applies nothing and reports no ground. On a kinematic body it only finds
// the ground and rolls with it.

#include "platform/core/Component.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/physics/RayMemo.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/WheelFrictionCurve.h"

namespace dg {

class Collider;
class PhysicsWorld;
class Rigidbody;

// The suspension spring: spring (N/m), damper (N s/m), and the rest point as a fraction of
// the travel (0 = fully extended, 1 = fully compressed).
struct SuspensionSpring {
  float spring = 35000.0f;
  float damper = 4500.0f;
  float targetPosition = 0.5f;
};

// The wheel's contact with the ground during the last step.
struct WheelHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  Vec3 forwardDir;
  Vec3 sidewaysDir;
  float force = 0.0f;  // suspension force, newtons
  float forwardSlip = 0.0f;
  float sidewaysSlip = 0.0f;
};

class WheelCollider : public Component {
 public:
  WheelCollider();
  ~WheelCollider() override;

  float radius() const { return radius_; }
  void setRadius(float r);
  float mass() const { return mass_; }
  void setMass(float kg);
  float suspensionDistance() const { return suspensionDistance_; }
  void setSuspensionDistance(float travel);
  SuspensionSpring suspensionSpring() const { return spring_; }
  void setSuspensionSpring(const SuspensionSpring& s) { spring_ = s; }
  // Offset of the wheel centre in the node's local frame.
  Vec3 center() const { return center_; }
  void setCenter(const Vec3& c) { center_ = c; }
  WheelFrictionCurve forwardFriction() const { return forwardFriction_; }
  void setForwardFriction(const WheelFrictionCurve& c) { forwardFriction_ = c; }
  WheelFrictionCurve sidewaysFriction() const { return sidewaysFriction_; }
  void setSidewaysFriction(const WheelFrictionCurve& c) { sidewaysFriction_ = c; }
  // Torque (N m) that slows a free-spinning wheel in proportion to its spin rate.
  float wheelDampingRate() const { return dampingRate_; }
  void setWheelDampingRate(float rate) { dampingRate_ = rate; }

  float motorTorque() const { return motorTorque_; }
  void setMotorTorque(float newtonMetres);
  float brakeTorque() const { return brakeTorque_; }
  void setBrakeTorque(float newtonMetres);
  float steerAngle() const { return steerAngle_; }
  void setSteerAngle(float degrees) { steerAngle_ = degrees; }

  // Spin rate in revolutions per minute, positive rolling forward.
  float rpm() const;
  bool isGrounded() const { return grounded_; }
  bool getGroundHit(WheelHit& hit) const;
  // Current compression of the suspension, 0 .. suspensionDistance.
  float compression() const { return compression_; }
  // Where to draw the wheel: its centre on the suspension, turned by steering and spin.
  void getWorldPose(Vec3& position, Quat& rotation) const;
  Rigidbody* attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;

  // The step's three phases, each run for every wheel before the next.
  void findGround(float dt);
  void applySuspension();
  void applyTyre(float dt);

  void rollWith(Rigidbody& body);
  float suspensionImpulse(Rigidbody& body, float dt) const;
  Vec3 groundVelocity() const;
  void slowSpin(float dt, float load);
  float spinInertia() const;

  PhysicsWorld* world_ = nullptr;
  float radius_ = 0.5f;
  float mass_ = 20.0f;
  float suspensionDistance_ = 0.3f;
  SuspensionSpring spring_;
  Vec3 center_;
  WheelFrictionCurve forwardFriction_;
  WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  float dampingRate_ = 0.25f;
  float motorTorque_ = 0.0f;
  float brakeTorque_ = 0.0f;
  float steerAngle_ = 0.0f;

  float spin_ = 0.0f;       // radians per second
  float spinAngle_ = 0.0f;  // degrees, for drawing
  float compression_ = 0.0f;
  bool grounded_ = false;
  WheelHit hit_;
  // Between the phases of a step.
  Rigidbody* driven_ = nullptr;  // the body taking this wheel's forces this step
  RaycastHit ground_;
  RayMemo groundMemo_;       // the ray of a wheel at rest is the same step after step
  float suspension_ = 0.0f;  // impulse along the node's up axis
};

}  // namespace dg
