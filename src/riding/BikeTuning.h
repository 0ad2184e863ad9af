#pragma once
// The numbers that make one bike ride the way it does (BikeTuning) and its wheels
// (WheelTuning): plain records whose defaults are a mid-range bike. The bike catalogue fills one
// of each per bike from the data, and the bike's scene builder hands them to the controller
// whole: BikeControl::BikeSetting is a BikeTuning with the bike's scene references beside it,
// BikeControl::WheelSetting is a WheelTuning.
//
// Angles are in degrees, speeds in the game's speed unit (rigid body speed x 2.7), positions in
// the bike's frame, whose origin is on the ground midway between the wheels' contact points.

#include <array>

#include "platform/math/Vec3.h"

namespace dg {

struct BikeTuning {
  float maxWheelie = 40.0f;             // largest wheelie angle
  float speedWheelie = 30.0f;           // wheelie rate, degrees a second at speed 30
  float slipBrake = 3.0f;               // rear slip aimed at under hand brake with throttle
  float springs = 35000.0f;             // suspension spring
  float dampers = 4000.0f;              // suspension damper
  float bikePower = 120.0f;             // torque factor; the run controllers overwrite it
  float shiftPower = 150.0f;            // torque factor while the shift boost fires
  float brakePower = 8000.0f;           // brake torque
  Vec3 shiftCentre{0.0f, -0.6f, 0.0f};  // centre of mass while riding
  float maxSteerAngle = 30.0f;          // steering limit; the run's turn restriction overwrites it
  float maxTurn = 1.5f;                 // lean per degree of handlebar
  float shiftDownRPM = 1500.0f;         // the automatic gearbox shifts down below this engine speed
  float shiftUpRPM = 4000.0f;           // and up above this one
  float idleRPM = 700.0f;
  float stiffness = 1.0f;  // tyre friction stiffness
  bool automaticGear = true;
  std::array<float, 6> gears{-10.0f, 9.0f, 6.0f, 4.5f, 3.0f, 2.5f};  // 0 is reverse
  float LimitBackwardSpeed = 60.0f;
  float LimitForwardSpeed = 220.0f;  // the run controllers overwrite it
};

struct WheelTuning {
  float Radius = 0.3f;
  float Weight = 1000.0f;
  float Distance = 0.2f;  // suspension travel
};

}  // namespace dg
