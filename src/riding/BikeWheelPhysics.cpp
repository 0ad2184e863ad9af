/*
 * Sets up the wheel colliders and then works on them through the BikeControl state that both
 * wheels share. The braking table writes slip, wantedRPM and the stored wheel rotation, while
 * ground contact places the axle, feeds the dust and changes the rigid body in the air. Because
 * slip and grounded exist once per bike, the order in which the wheels are handled affects the
 * result.
 */
#include "riding/BikeWheelPhysics.h"

#include "platform/fx/ParticleEffect.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "riding/BikeWheelDust.h"

namespace dg {

// Each curve is read, changed and set back whole, so the slip points given by configure survive a
// change of stiffness.
void BikeWheelPhysics::setStiffness(WheelCollider& collider, float stiffness) {
  WheelFrictionCurve forward = collider.forwardFriction();
  forward.stiffness = stiffness;
  collider.setForwardFriction(forward);
  WheelFrictionCurve sideways = collider.sidewaysFriction();
  sideways.stiffness = stiffness;
  collider.setSidewaysFriction(sideways);
}

void BikeWheelPhysics::configure(WheelCollider& c, const BikeControl::WheelSetting& w,
                                 const BikeControl::BikeSetting& s) {
  c.setSuspensionDistance(w.Distance);
  SuspensionSpring spring = c.suspensionSpring();
  spring.spring = s.springs;
  spring.damper = s.dampers;
  c.setSuspensionSpring(spring);
  c.setRadius(w.Radius);
  c.setMass(w.Weight);
  WheelFrictionCurve forward = c.forwardFriction();
  forward.extremumSlip = 0.4f;
  forward.asymptoteSlip = 0.8f;
  forward.asymptoteValue = 0.5f;
  forward.stiffness = s.stiffness;
  c.setForwardFriction(forward);
  WheelFrictionCurve sideways = c.sidewaysFriction();
  sideways.extremumSlip = 0.2f;
  sideways.asymptoteSlip = 0.5f;
  sideways.asymptoteValue = 0.75f;
  sideways.stiffness = s.stiffness;
  c.setSidewaysFriction(sideways);
}

// The braking-and-grip table: the first matching row sets brake torque and the rear slip.
void BikeWheelPhysics::brakingAndGrip(BikeControl& bike, BikeControl::WheelComponent& w,
                                      bool front) {
  WheelCollider& collider = *w.collider;
  if (!bike.brake && bike.accel >= 0.0f) {
    // Zero throttle still brakes with 3000, so a coasting bike slows down; any positive throttle
    // releases the wheel.
    collider.setBrakeTorque(bike.accel == 0.0f ? 3000.0f : 0.0f);
    // The step is per call and not scaled by time: a slip of 3 goes to 2.96, closing 2% of the gap
    // to 1.
    bike.slip = math::lerp(bike.slip, 1.0f, 0.02f);
    // Remembers the rotation of a free wheel; the braking rows write it back, so the wheel looks
    // locked.
    bike.w_rotate = w.rotation;
  } else if (bike.accel < 0.0f || (!front && bike.brake && bike.accel == 0.0f)) {
    collider.setBrakeTorque(bike.bikeSetting.brakePower);
    bike.slip = math::lerp(bike.slip, 1.0f, bike.speed <= 1.0f ? 0.02f : 0.002f);
    bike.wantedRPM = 0.0f;
    w.rotation = bike.w_rotate;
  } else if (!front && bike.brake && bike.accel > 0.0f) {
    collider.setBrakeTorque(bike.bikeSetting.brakePower);
    // With slipBrake 3 and full throttle, a slip of 1 moves to 1.02 in one call, so the slide
    // builds up gradually.
    bike.slip = math::lerp(bike.slip, bike.bikeSetting.slipBrake, bike.accel * 0.01f);
    bike.wantedRPM = 0.0f;
    w.rotation = bike.w_rotate;
  }
}

void BikeWheelPhysics::groundContact(BikeControl& bike, int index, float dt) {
  BikeControl::WheelComponent& w = bike.wheels[static_cast<size_t>(index)];
  WheelCollider& collider = *w.collider;
  const float travel = bike.bikeWheels.setting.Distance;
  WheelHit hit;
  // During a wheelie wheel 0 counts as off the ground even if its collider still reports a hit.
  const bool touching = collider.getGroundHit(hit) && !(index == 0 && bike.Wheelie != 0.0f);
  Vec3 axlePos = w.axle->localPosition();
  if (touching) {
    bike.grounded = true;
    BikeWheelDust::update(bike, index, hit, dt);
    // Gap between tyre and ground along the bike's up axis: a wheel centre 0.35 above the hit with
    // radius 0.3 gives 0.05, and the axle drops by that much, within the suspension travel.
    const float height = dot(w.wheel->position() - hit.point, bike.node().up()) - collider.radius();
    axlePos.y = math::clamp(axlePos.y - height, w.startPos.y - travel, w.startPos.y + travel);
  } else {
    bike.grounded = false;
    const Ref<SceneObject>& dust = bike.Particle[static_cast<size_t>(index)];
    if (dust) {
      if (auto* effect = dust->getComponent<ParticleEffect>()) effect->stop();
    }
    // A wheel without contact hangs at the lower end of its travel.
    axlePos.y = w.startPos.y - travel;
    // Asks the colliders themselves, so a wheelie with the rear wheel down does not count as
    // airborne.
    const bool airborne =
        !bike.wheels[0].collider->isGrounded() && !bike.wheels[1].collider->isGrounded();
    if (airborne) {
      bike.myRigidbody->setCenterOfMass({0.0f, 0.2f, 0.0f});
      bike.myRigidbody->setAngularDrag(10.0f);
      // Added once for each wheel handled, so a step that processes both wheels in the air pulls
      // twice.
      bike.myRigidbody->addForce({0.0f, -10000.0f, 0.0f});
    }
  }
  w.axle->setLocalPosition(axlePos);
}

}  // namespace dg
