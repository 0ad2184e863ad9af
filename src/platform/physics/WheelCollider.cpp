#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace dg {

namespace {
// Slips are measured against at least this speed, so a wheel at a standstill gets a smooth
// response instead of an infinite slip ratio.
constexpr float kMinSlipSpeed = 0.5f;
// Fraction of a bottomed-out wheel's overlap with the ground removed per step.
constexpr float kBumpStopBias = 0.2f;
// Rolling resistance as a fraction of the load (a knobbly tyre on dirt).
constexpr float kRollingResistance = 0.015f;
constexpr float kRadPerSecondToRpm = 60.0f / (2.0f * math::kPi);

float clampAbs(float v, float limit) {
  return std::clamp(v, -limit, limit);
}
}  // namespace

WheelCollider::WheelCollider() = default;

WheelCollider::~WheelCollider() {
  if (world_) world_->removeWheel(*this);
}

void WheelCollider::onEnable() {
  scene().system<PhysicsWorld>().addWheel(*this);
}

void WheelCollider::onDisable() {
  if (world_) world_->removeWheel(*this);
  grounded_ = false;
  compression_ = 0.0f;
  hit_ = WheelHit();
}

void WheelCollider::setRadius(float r) {
  radius_ = std::max(r, 0.01f);
}
void WheelCollider::setMass(float kg) {
  mass_ = std::max(kg, 0.01f);
}
void WheelCollider::setSuspensionDistance(float travel) {
  suspensionDistance_ = std::max(travel, 0.0f);
}
void WheelCollider::setMotorTorque(float newtonMetres) {
  motorTorque_ = newtonMetres;
}
void WheelCollider::setBrakeTorque(float newtonMetres) {
  brakeTorque_ = std::max(newtonMetres, 0.0f);
}

float WheelCollider::rpm() const {
  return spin_ * kRadPerSecondToRpm;
}

bool WheelCollider::getGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

Rigidbody* WheelCollider::attachedRigidbody() const {
  Rigidbody* body = getComponentInParent<Rigidbody>();
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
  const Node& n = node();
  position = n.transformPoint(center_) - n.up() * (suspensionDistance_ - compression_);
  rotation =
      n.rotation() * Quat::angleAxis(steerAngle_, Vec3::up()) * Quat::euler(spinAngle_, 0, 0);
}

float WheelCollider::spinInertia() const {
  return std::max(0.5f * mass_ * radius_ * radius_, 1e-3f);
}

void WheelCollider::findGround(float dt) {
  grounded_ = false;
  driven_ = nullptr;
  suspension_ = 0.0f;
  Rigidbody* body = attachedRigidbody();
  const Node& n = node();
  const float reach = suspensionDistance_ + radius_;
  QueryOptions options;
  options.ignoreBody = body;
  if (!body ||
      !world_->raycast(groundMemo_, n.transformPoint(center_), -n.up(), ground_, reach, options)) {
    compression_ = 0.0f;
    spin_ += motorTorque_ * dt / spinInertia();
    slowSpin(dt, 0.0f);
    spinAngle_ = math::wrapDegrees(spinAngle_ + spin_ * dt * math::kRadToDeg);
    return;
  }
  grounded_ = true;
  compression_ = std::clamp(reach - ground_.distance, 0.0f, suspensionDistance_);
  const float lastLoad = hit_.force;
  hit_ = WheelHit();
  hit_.force = body->isSleeping() ? lastLoad : 0.0f;  // a sleeping body still rests on it
  hit_.collider = ground_.collider;
  hit_.point = ground_.point;
  hit_.normal = ground_.normal;
  if (body->isSleeping() && motorTorque_ != 0.0f) body->wakeUp();
  if (body->isKinematic() || body->isSleeping()) {
    rollWith(*body);
    spinAngle_ = math::wrapDegrees(spinAngle_ + spin_ * dt * math::kRadToDeg);
    return;
  }
  driven_ = body;
  suspension_ = suspensionImpulse(*body, dt);
}

void WheelCollider::applySuspension() {
  if (driven_) driven_->applyImpulseAt(node().up() * suspension_, ground_.point);
}

// The wheel of a body that takes no forces just rolls along with the ground.
void WheelCollider::rollWith(Rigidbody& body) {
  const Vec3 forward = projectOnPlane(node().forward(), ground_.normal).normalized();
  spin_ = body.isSleeping() ? 0.0f : dot(body.getPointVelocity(ground_.point), forward) / radius_;
  hit_.forwardDir = forward;
  hit_.sidewaysDir = cross(ground_.normal, forward);
}

Vec3 WheelCollider::groundVelocity() const {
  return ground_.rigidbody ? ground_.rigidbody->getPointVelocity(ground_.point) : Vec3();
}

// The suspension's impulse along the node's up axis for this step (never pulling).
float WheelCollider::suspensionImpulse(Rigidbody& body, float dt) const {
  const Vec3 up = node().up();
  const Vec3 point = ground_.point;
  const float invMass = body.inverseMassAt(point, up);
  const float rate = -dot(body.getPointVelocity(point) - groundVelocity(), up);
  const float spring =
      spring_.spring * (compression_ - spring_.targetPosition * suspensionDistance_);
  // Implicit damping: the damper acts on the compression rate it leaves after this step.
  const float damper = spring_.damper * rate * dt / (1.0f + spring_.damper * dt * invMass);
  float impulse = std::max(0.0f, spring * dt + damper);
  if (compression_ >= suspensionDistance_ && invMass > 1e-9f) {
    // Bottomed out: stop the compression like a rigid contact and ease out of the ground.
    const float rateAfter = rate - impulse * invMass;
    if (rateAfter > 0.0f) impulse += rateAfter / invMass;
    const float depth = radius_ - ground_.distance;
    if (depth > 0.0f) impulse += kBumpStopBias * depth / dt / invMass;
  }
  return impulse;
}

// The tyre's grip and the wheel's spin, as the header describes.
void WheelCollider::applyTyre(float dt) {
  if (!driven_) return;
  Rigidbody& body = *driven_;
  const Vec3 up = node().up();
  const Vec3 point = ground_.point;
  const Vec3 normal = ground_.normal;
  const float load = suspension_ / dt;

  const Vec3 heading = Quat::angleAxis(steerAngle_, up) * node().forward();
  const Vec3 forward = projectOnPlane(heading, normal).normalized();
  const Vec3 sideways = cross(normal, forward);
  const Vec3 v = body.getPointVelocity(point) - groundVelocity();
  const float along = dot(v, forward), across = dot(v, sideways);

  const float inertia = spinInertia();
  spin_ += motorTorque_ * dt / inertia;
  const float surface = spin_ * radius_;
  const float slipSpeed = along - surface;
  const float forwardSlip =
      slipSpeed / std::max({std::fabs(along), std::fabs(surface), kMinSlipSpeed});
  const float sidewaysSlip = std::atan2(across, std::max(std::fabs(along), kMinSlipSpeed));

  float forceAlong = -forwardFriction_.evaluate(forwardSlip) * load;
  float forceAcross = -sidewaysFriction_.evaluate(sidewaysSlip) * load;
  const float peakAlong = forwardFriction_.peak() * load,
              peakAcross = sidewaysFriction_.peak() * load;
  if (peakAlong > 0.0f && peakAcross > 0.0f) {
    const float e = std::hypot(forceAlong / peakAlong, forceAcross / peakAcross);
    if (e > 1.0f) forceAlong /= e, forceAcross /= e;
  }
  // Never more than stops the sliding within this step: stable at any stiffness.
  const float wheelTerm = radius_ * radius_ / inertia;
  const float stopAlong = std::fabs(slipSpeed) / (body.inverseMassAt(point, forward) + wheelTerm);
  const float invAcross = body.inverseMassAt(point, sideways);
  const float stopAcross = invAcross > 0.0f ? std::fabs(across) / invAcross : 0.0f;
  const float impulseAlong = clampAbs(forceAlong * dt, stopAlong);
  const float impulseAcross = clampAbs(forceAcross * dt, stopAcross);
  const Vec3 tyre = forward * impulseAlong + sideways * impulseAcross;
  body.applyImpulseAt(tyre, point);
  if (ground_.rigidbody && !ground_.rigidbody->isKinematic()) {
    ground_.rigidbody->applyImpulseAt(-(tyre + up * suspension_), point);
  }
  spin_ -= impulseAlong * radius_ / inertia;
  slowSpin(dt, load);
  spinAngle_ = math::wrapDegrees(spinAngle_ + spin_ * dt * math::kRadToDeg);

  hit_.forwardDir = forward;
  hit_.sidewaysDir = sideways;
  hit_.force = load;
  hit_.forwardSlip = forwardSlip;
  hit_.sidewaysSlip = sidewaysSlip;
}

// Brakes, rolling resistance and the wheel's own damping slow the spin toward zero, never
// past it.
void WheelCollider::slowSpin(float dt, float load) {
  const float torque =
      brakeTorque_ + kRollingResistance * load * radius_ + dampingRate_ * std::fabs(spin_);
  const float slowing = torque * dt / spinInertia();
  spin_ = std::fabs(spin_) <= slowing ? 0.0f : spin_ - math::sign(spin_) * slowing;
}

}  // namespace dg
