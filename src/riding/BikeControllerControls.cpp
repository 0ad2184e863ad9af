// The touch-input bike's response to the rider's controls, each physics step: throttle and
// wheelie, the front and rear brakes, reverse, steering and the rider's lean (the rest of the
// step is in BikeController.cpp).

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "riding/BikeController.h"
#include "riding/controlHub.h"

namespace dg {

namespace {

// Throttle above this lifts the front wheel (the riding buttons give 0.9).
constexpr float kWheelieThrottle = 0.9f;
// How much the rear spring may stiffen as the nose rises in a wheelie.
constexpr float kWheelieSpringMax = 20000.0f;
// A bike in reverse stops being driven back once its engine turns this far backwards.
constexpr float kReverseRPMDrive = -900.0f;
constexpr float kReverseRPMCut = -1000.0f;
// Reverse engaged below this speed (m/s) stops the bike dead first.
constexpr float kReverseStopSpeed = 5.0f;

void setSidewaysStiffness(WheelCollider& wheel, float stiffness) {
  WheelFrictionCurve curve = wheel.sidewaysFriction();
  curve.stiffness = stiffness;
  wheel.setSidewaysFriction(curve);
}

}  // namespace

// A crashed bike only relaxes the rear spring.
void BikeController::throttle() {
  const float vertical = hub().Vertical;
  if (vertical > 0.0f && !isReverseOn) {
    throttleForward();
    if (crashed) {
      RearSuspensionRestoration();
      return;
    }
  } else if (vertical < 0.0f && isReverseOn) {
    throttleReverse();
    if (crashed) {
      RearSuspensionRestoration();
      return;
    }
  } else if (vertical == 0.0f) {
    // Letting go of the throttle stops driving the wheel (it would otherwise keep the torque
    // of the last step and run on by itself).
    coll_rearWheel->setMotorTorque(0.0f);
  }
  if (hub().Vertical > kWheelieThrottle) {
    if (isReverseOn) {
      RearSuspensionRestoration();
    } else {
      wheelie();
    }
  } else {
    RearSuspensionRestoration();
  }
}

void BikeController::throttleForward() {
  coll_frontWheel->setBrakeTorque(0.0f);
  coll_rearWheel->setMotorTorque(NitroMultiplicant * EngineTorque * hub().Vertical);
  moveMarker({CoM->localPosition().x, normalCoM, tmpMassShift});
}

void BikeController::throttleReverse() {
  if (EngineRPM > kReverseRPMDrive) {
    coll_rearWheel->setMotorTorque(bikeSpeed * 20.0f - EngineTorque);
  } else if (EngineRPM < kReverseRPMCut) {
    coll_rearWheel->setMotorTorque(0.0f);
  }
  hub().Vertical = 1.0f;
  moveMarker({CoM->localPosition().x, normalCoM, tmpMassShift});
}

// Full throttle: more torque, and (without the assist) the centre of mass back and down, more
// so with speed, less when leaning, so the front lifts; the rear spring stiffens as the nose
// rises.
void BikeController::wheelie() {
  coll_frontWheel->setBrakeTorque(0.0f);
  coll_rearWheel->setMotorTorque(EngineTorque * 1.2f);
  m_body->setAngularDrag(20.0f);
  if (ESP) return;
  const float r = roll();
  float lean = 0.0f;
  if (r < 70.0f) {
    lean = std::min(r / 30.0f, 0.5f);
  } else if (r > 290.0f) {
    lean = std::min((360.0f - r) / 30.0f, 0.5f);
  }
  float d = bikeSpeed / 300.0f;
  if (d + lean > 0.5f) d = 0.5f;
  const float depth = tmpMassShift - (2.0f - baseDistance / 1.4f);
  const float height = -(1.0f - baseDistance / 2.8f) - d;
  moveMarker({CoM->localPosition().x, height, depth});
  const float p = pitch();
  if (p > 200.0f) {
    const float normal = static_cast<float>(normalRearSuspSpring);
    setRearSpring(std::min(normal + (360.0f - p) * 500.0f, normal + kWheelieSpringMax));
  }
}

// The front brake: the centre of mass climbs and moves forward as the bike brakes (a stoppie
// in the making); at rest on level ground it settles again.
void BikeController::frontBrake() {
  const float vertical = hub().Vertical;
  if (crashed || !(vertical < 0.0f) || isFrontWheelInAir) {
    // Letting go of the brake lets the wheel roll again (it would otherwise hold the torque of
    // the last braking step).
    if (!crashed && !(vertical < 0.0f)) coll_frontWheel->setBrakeTorque(0.0f);
    FrontSuspensionRestoration(0);
    return;
  }
  coll_frontWheel->setBrakeTorque(-vertical * frontBrakePower);
  coll_rearWheel->setMotorTorque(0.0f);
  if (!ESP) {
    Vec3 m = CoM->localPosition();
    m.y +=
        frontBrakePower / 200000.0f + tmpMassShift / 50.0f - (hub().rearBrakeOn ? 0.0025f : 0.0f);
    if (bikeSpeed > 1.0f) {
      m.z += 0.05f;
    } else {
      const float r = roll(), p = pitch();
      if ((r < 45.0f || r > 315.0f) && (p < 5.0f || p > 355.0f)) m.y = normalCoM;
    }
    m.y = std::min(m.y, -0.1f);
    m.z = std::min(m.z, m_body->mass() / 1100.0f + 0.2f);
    moveMarker(m);
  }
  forgeBlocked = true;
}

// The rear brake: the rear tyre loses side grip the longer it is held (less so with speed),
// so the rear slides out; let go, the grip comes back.
void BikeController::rearBrake() {
  if (!crashed && hub().rearBrakeOn) {
    coll_rearWheel->setBrakeTorque(frontBrakePower * 0.5f);
    const float p = pitch();
    if (p > 180.0f && p < 350.0f) {
      const Vec3 m = CoM->localPosition();
      moveMarker({m.x, m.y, tmpMassShift});
    }
    setSidewaysStiffness(*coll_frontWheel, tmpMassShift * 3.0f - stiffPowerGain * 0.5f + 1.0f);
    stiffPowerGain =
        std::min(stiffPowerGain + 0.025f - bikeSpeed / 10000.0f, 0.9f - bikeSpeed / 300.0f);
    setSidewaysStiffness(*coll_rearWheel, 1.0f - stiffPowerGain);
    return;
  }
  coll_rearWheel->setBrakeTorque(0.0f);
  stiffPowerGain = std::max(stiffPowerGain - 0.05f, 0.0f);
  setSidewaysStiffness(*coll_frontWheel, 1.0f - stiffPowerGain);
  setSidewaysStiffness(*coll_rearWheel, 1.0f - stiffPowerGain);
}

void BikeController::reverseToggle() {
  if (crashed || !hub().reverse) return;
  hub().reverse = false;
  if (isReverseOn) {
    isReverseOn = false;
    return;
  }
  isReverseOn = true;
  if (m_body->velocity().magnitude() < kReverseStopSpeed) fullbreak();
}

void BikeController::steering() {
  float limit = wheelbarRestrictCurve.evaluate(bikeSpeed);
  if (isReverseOn && hub().HorizontalPressed) limit *= 0.5f;
  tempMaxWheelAngle = limit;
  const float steer = crashed ? 0.0f : hub().Horizontal * limit;
  coll_frontWheel->setSteerAngle(steer);
  if (steeringWheel) {
    steeringWheel->setRotation(coll_frontWheel->node().rotation() *
                               Quat::euler(steeringxvalue, steer, 0.0f));
  }
}

void BikeController::massShifts() {
  const controlHub& controls = hub();
  Vec3 m = CoM->localPosition();
  if (controls.VerticalMassShift != 0.0f) {
    tmpMassShift = controls.VerticalMassShift / 12.5f;
    m.z = tmpMassShift;
  }
  if (controls.HorizontalMassShift != 0.0f) m.x = controls.HorizontalMassShift / 40.0f;
  const bool coasting = !crashed && controls.Vertical == 0.0f && !controls.rearBrakeOn;
  const bool brakingInAir = controls.Vertical < 0.0f && isFrontWheelInAir;
  if (coasting || brakingInAir) {
    m.y = normalCoM;
    m.z = tmpMassShift;
  }
  if (controls.VerticalMassShift == 0.0f) {
    m.z = 0.0f;
    tmpMassShift = 0.0f;
  }
  if (controls.HorizontalMassShift == 0.0f) m.x = 0.0f;
  moveMarker(m);
}

}  // namespace dg
