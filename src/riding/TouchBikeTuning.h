#pragma once
// The touch-input bike's own figures: its engine, brakes, balance and crash angles. The bike
// (BikeController) starts from these; a scene may change them before the bike wakes.
//
// The model they are chosen for: a body of about 200 kg on two wheels of 0.33 m radius. The
// bike keeps its balance by carrying its centre of mass below the line through the two tyre
// contacts, so it hangs from them like a pendulum: it rights itself, and leans into a turn by
// itself, since the turn pulls that low centre outward. Leaning, wheelies and stoppies come
// from moving that centre.

#include <array>

#include "platform/math/Vec3.h"

namespace dg {

struct TouchBikeTuning {
  // Rear wheel torque at full throttle, before the bike's start multiplies it by 20: 260 N m
  // at 0.33 m is about 790 N, some 4 m/s^2 on 200 kg.
  float EngineTorque = 13.0f;
  // Front brake torque before the bike's start multiplies it by 30: 390 N m, about 6 m/s^2 of
  // braking; the rear brake takes half.
  float frontBrakePower = 13.0f;
  // Air drag of |v| / 210 * airRes per second: with 1 the throttle runs out near 105 km/h.
  float airRes = 1.0f;
  // The engine: its speed is the rear wheel's times the gear's ratio. It shifts up at
  // MaxEngineRPM and down at MinEngineRPM, so the six ratios spread 9000 rpm over about 28,
  // 40, 53, 70, 86 and 102 km/h; above the redline it reads MaxEngineRPM.
  float MaxEngineRPM = 9000.0f;
  float EngineRedline = 10000.0f;
  float MinEngineRPM = 3500.0f;
  std::array<float, 6> GearRatio{40.0f, 28.0f, 21.0f, 16.0f, 13.0f, 11.0f};
  // Moments of inertia (kg m^2) about the bike's own axes; the roll moment is replaced every
  // step: heavy (slow to tip) riding straight, tiltingValue while steering so it leans in.
  Vec3 setInitialTensor{70.0f, 60.0f, 200.0f};
  float tiltingValue = 60.0f;
  // Height of the centre of mass in the bike's frame (ground at 0): riding it hangs under the
  // tyre contacts; crashed it sits high, so a crash tips the bike over.
  float normalCoM = -0.6f;
  float CoMWhenCrahsed = 0.5f;
  // A roll (degrees, 0..360) within [crashAngle01, crashAngle02], or a pitch within
  // [crashAngle03, crashAngle04], counts as a crash: lying on its side past 75 degrees, or
  // standing on either wheel past 70.
  float crashAngle01 = 75.0f;
  float crashAngle02 = 285.0f;
  float crashAngle03 = 70.0f;
  float crashAngle04 = 290.0f;
};

}  // namespace dg
