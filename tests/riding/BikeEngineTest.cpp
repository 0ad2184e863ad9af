/*
 * Runs the bike's engine model step by step and compares engine speed, tyre grip, top speed, gears
 * and shift boost with worked numbers. The first group drives the whole bike through the scene,
 * setting inputs such as accelFwd directly and reading the wheel colliders afterwards. The boost
 * group instead calls BikeBoostEffects::step by hand on a settled bike, so that gear, speed and
 * charge keep the values given to them until the pass reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RidingFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "riding/BikeBoostEffects.h"
#include "riding/BikeControl.h"

namespace dg::testing {
namespace {

class BikeEngineTest : public RidingFixture {
 protected:
  // Index 1 is the rear wheel, the one whose torque, brake and friction are read here.
  WheelCollider& rear() { return *bike().wheels[1].collider; }
};

// The speed first decays by 5 % and is then compared with 5500, so the value to judge is the
// decayed one, not the one written before the step.
TEST_F(BikeEngineTest, EngineSpeedAbove5500Becomes5200InTheSameStep) {
  build();
  settle();
  bike().motorRPM = 6000.0f;  // 6000 x 0.95 = 5700 at rest
  step();
  EXPECT_FLOAT_EQ(bike().motorRPM, 5200.0f);
  bike().motorRPM = 5700.0f;  // 5415: kept
  step();
  EXPECT_NEAR(bike().motorRPM, 5415.0f, 1.0f);
}

// Both wheels pass the braking-and-grip table, each moving slip 2 % of the way to 1, so the
// rear wheel starts with a very high stiffness that falls toward the tuned one.
TEST_F(BikeEngineTest, SlipStartsAtZeroAndRisesTowardFullGrip) {
  // There is no settle() here because each step already moves slip, and the starting value of 0
  // would be lost.
  build();
  EXPECT_EQ(bike().slip, 0.0f);
  step();
  // Two wheels in one step give 1 - 0.98 x 0.98 = 0.0396, so the rear stiffness begins at about 25
  // times the tuned value.
  const float afterFirst = 1.0f - 0.98f * 0.98f;
  EXPECT_NEAR(bike().slip, afterFirst, 1e-5f);
  const float tyre = bike().bikeSetting.stiffness;
  EXPECT_NEAR(rear().forwardFriction().stiffness, tyre / afterFirst, 1e-3f);
  EXPECT_NEAR(rear().sidewaysFriction().stiffness, tyre / afterFirst, 1e-3f);
  runFor(5.0f);
  EXPECT_GT(bike().slip, 0.99f);
  EXPECT_NEAR(rear().forwardFriction().stiffness, bike().bikeSetting.stiffness, 0.01f);
}

TEST_F(BikeEngineTest, LimiterCutsTorqueAndBrakesAtTheTopSpeed) {
  BikeSpec tuning = firstBike();
  tuning.setting.LimitForwardSpeed = 25.0f;
  build(tuning);
  settle();
  bike().accelFwd = 1.0f;
  float fastest = 0.0f;
  // The expectations inside the loop run only at the limit; this flag makes the test fail if the
  // bike never gets there.
  bool limited = false;
  for (int i = 0; i < 500; ++i) {
    step();
    fastest = std::max(fastest, bike().speed);
    if (bike().speed >= 25.0f && bike().currentGear >= 1) {
      limited = true;
      EXPECT_EQ(rear().motorTorque(), 0.0f);
      EXPECT_EQ(rear().brakeTorque(), 2000.0f);
    }
  }
  EXPECT_TRUE(limited);
  EXPECT_LT(fastest, 40.0f) << "unlimited, the bike passes 100 in this time";
}

TEST_F(BikeEngineTest, ThrottleClimbsThroughTheGears) {
  build();
  settle();
  bike().accelFwd = 1.0f;
  runFor(12.0f);
  EXPECT_GE(bike().currentGear, 3);
  EXPECT_GT(bike().speed, 60.0f);
  // The needle turns 3 degrees per unit of speed and stops at 270, which is reached at a speed of
  // 90.
  EXPECT_NEAR(bike().NeedleAngle, std::min(bike().speed * 3.0f, 270.0f), 1e-3f);
}

class ShiftBoostTest : public RidingFixture {
 protected:
  void SetUp() override {
    build();
    settle();
    // Both flags are switched on, which leaves gear, speed and charge to decide whether the boost
    // fires.
    bike().shift = true;
    bike().shifmotor = true;
  }
  void pass() { BikeBoostEffects::step(bike(), 0.02f); }
};

TEST_F(ShiftBoostTest, FiresOnlyInSecondGearOrAboveFasterThan30) {
  struct Case {
    int gear;
    float speed;
    bool fires;
  };
  // The speed must be strictly above 30, as the pair 30.0 and 30.5 shows, and first gear does not
  // fire even at 40. The charge is refilled for each case so that an earlier boost cannot hold
  // back a later one.
  for (const Case c : {Case{1, 40.0f, false}, Case{2, 30.0f, false}, Case{2, 30.5f, true},
                       Case{5, 100.0f, true}}) {
    bike().currentGear = c.gear;
    bike().speed = c.speed;
    bike().powerShift = 100.0f;
    pass();
    EXPECT_EQ(bike().shifting, c.fires) << "gear " << c.gear << " speed " << c.speed;
    EXPECT_EQ(bike().curTorque,
              c.fires ? bike().bikeSetting.shiftPower : bike().bikeSetting.bikePower);
  }
}

TEST_F(ShiftBoostTest, AnEmptyChargeWaitsUntilItClimbsAbove20) {
  bike().currentGear = 3;
  bike().speed = 80.0f;
  // The first pass uses up the 0.1 and stops at exactly 0, the second clears shifmotor, and the
  // third shows the boost off although shift is still held.
  bike().powerShift = 0.1f;
  pass();
  EXPECT_EQ(bike().powerShift, 0.0f);
  pass();
  EXPECT_FALSE(bike().shifmotor) << "an empty charge switches the boost off";
  pass();
  EXPECT_FALSE(bike().shifting);
  float chargeWhenFiring = 0.0f;
  for (int passes = 0; !bike().shifting && passes < 1000; ++passes) {
    // The charge is noted before each pass, so at the end it holds the value the firing pass
    // started from: the first one above 20. The bound of 1000 ends the loop if the boost never
    // fires.
    chargeWhenFiring = bike().powerShift;
    pass();
  }
  EXPECT_TRUE(bike().shifting);
  EXPECT_GT(chargeWhenFiring, 20.0f);
  EXPECT_LT(chargeWhenFiring, 20.3f);
  EXPECT_TRUE(bike().bikeSounds.nitro->isPlaying());
}

}  // namespace
}  // namespace dg::testing
