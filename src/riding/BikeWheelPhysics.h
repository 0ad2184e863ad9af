#pragma once
// The per-wheel work of a BikeControl bike: the suspension and tyre set-up of a new wheel
// collider, the braking-and-grip table (brake torque and the rear wheel's slip by throttle,
// brake and hand brake), the rear tyre's stiffness from the slip, and the ground contact
// (grounded flag, wheel dust, axle height, and the pull down while both wheels are off the
// ground).

#include "riding/BikeControl.h"

namespace dg {

class WheelCollider;

class BikeWheelPhysics {
 public:
  static void configure(WheelCollider& collider, const BikeControl::WheelSetting& wheel,
                        const BikeControl::BikeSetting& setting);
  static void setStiffness(WheelCollider& collider, float stiffness);
  static void brakingAndGrip(BikeControl& bike, BikeControl::WheelComponent& wheel, bool front);
  static void groundContact(BikeControl& bike, int index, float dt);
};

}  // namespace dg
