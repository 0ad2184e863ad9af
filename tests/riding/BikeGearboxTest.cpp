/*
 * Exercises the gear changes of the bike, both the automatic box, which answers to the throttle at
 * low speed, and the manual one, which moves only on request. Gear 0 is reverse, and the manual
 * box tells neutral from reverse by the NeutralGear flag while the number stays 0. Cases set the
 * gear or velocity directly to reach a situation, then shift or step and read the gear and the
 * forward velocity. Time matters for the automatic box, since a shift blocks the next one for a
 * while.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RidingFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeControl.h"

namespace dg::testing {
namespace {

class BikeGearboxTest : public RidingFixture {
 protected:
  void SetUp() override {
    build();
    settle();
  }
  // The velocity along the bike's own nose, so rolling backward is negative whichever way the bike
  // faces.
  float forwardVelocity() { return dot(body().velocity(), record().Player_Bike->node().forward()); }
};

TEST_F(BikeGearboxTest, ForwardAtRestInReverseShiftsToFirst) {
  ASSERT_EQ(bike().currentGear, 0);
  bike().accelFwd = 1.0f;
  step();
  EXPECT_EQ(bike().currentGear, 1);
  runFor(1.5f);
  EXPECT_GT(forwardVelocity(), 1.0f);
}

TEST_F(BikeGearboxTest, BackInFirstAtRestShiftsToReverseWhereBackDrivesAndForwardBrakes) {
  bike().currentGear = 1;
  bike().accelFwd = -1.0f;
  step();
  EXPECT_EQ(bike().currentGear, 0);
  runFor(2.5f);
  EXPECT_LT(forwardVelocity(), -2.0f) << "the back control drives in reverse";
  // The sign is turned round to give a positive backward speed, which the brake must then reduce
  // within 0.3 seconds.
  const float reversing = -forwardVelocity();
  bike().accelFwd = 1.0f;
  runFor(0.3f);
  EXPECT_LT(-forwardVelocity(), reversing) << "the forward control brakes while reversing";
}

// Rolling back fast in reverse gear (pushed back down a slope, say), the forward control
// brakes until the bike is slow, then engages first and drives forward.
TEST_F(BikeGearboxTest, ForwardWhileRollingBackFastInReverseBrakesThenDrivesForward) {
  ASSERT_EQ(bike().currentGear, 0);
  body().setVelocity(record().Player_Bike->node().forward() * -12.0f);
  bike().accelFwd = 1.0f;
  float fastestBack = 0.0f;
  // Sampling every tenth of a second over 2.5 seconds catches a rise in backward speed that a
  // single reading at the end would miss.
  for (int tenth = 0; tenth < 25; ++tenth) {
    runFor(0.1f);
    fastestBack = std::max(fastestBack, -forwardVelocity());
  }
  EXPECT_LE(fastestBack, 12.0f) << "never faster backward than it was rolling";
  EXPECT_GE(bike().currentGear, 1) << "first engaged once slow";
  runFor(2.5f);
  EXPECT_GT(forwardVelocity(), 2.0f) << "and driving forward";
}

TEST_F(BikeGearboxTest, NoGearChangeForOneSecondAfterAnUpShift) {
  bike().ShiftUp();
  ASSERT_EQ(bike().currentGear, 1);
  bike().ShiftUp();
  EXPECT_EQ(bike().currentGear, 1);
  // Shifts are refused at once and again after 0.9 seconds, then accepted at 1.05. The refused
  // tries therefore do not start the second over again.
  runFor(0.9f);
  bike().ShiftUp();
  EXPECT_EQ(bike().currentGear, 1);
  runFor(0.15f);
  bike().ShiftUp();
  EXPECT_EQ(bike().currentGear, 2);
}

TEST_F(BikeGearboxTest, NoGearChangeForATenthOfASecondAfterADownShift) {
  // Writing the gear directly starts no waiting time, so the first ShiftDown is accepted at once.
  bike().currentGear = 2;
  bike().ShiftDown();
  ASSERT_EQ(bike().currentGear, 1);
  bike().ShiftDown();
  EXPECT_EQ(bike().currentGear, 1);
  // Six steps are enough to outlast the tenth of a second.
  step(6);
  bike().ShiftDown();
  EXPECT_EQ(bike().currentGear, 0);
}

TEST_F(BikeGearboxTest, TopGearStaysAndPlaysNoSound) {
  bike().currentGear = 5;
  bike().ShiftUp();
  EXPECT_EQ(bike().currentGear, 5);
  EXPECT_FALSE(bike().bikeSounds.switchGear->isPlaying());
  // This shift comes right after the refused one and still works, so an up-shift in top gear
  // starts no waiting time either.
  bike().ShiftDown();
  EXPECT_EQ(bike().currentGear, 4);
  EXPECT_TRUE(bike().bikeSounds.switchGear->isPlaying());
}

class ManualGearboxTest : public RidingFixture {
 protected:
  void SetUp() override {
    BikeSpec manual = firstBike();
    // The only change from the normal tuning; it must be made before build, which takes the whole
    // spec.
    manual.setting.automaticGear = false;
    build(manual);
    settle();
  }
};

TEST_F(ManualGearboxTest, OrderIsReverseNeutralThenOneToFive) {
  struct Case {
    bool up;
    int gear;
    bool neutral;
  };
  // Starting in neutral, one shift down gives reverse and the next up gives neutral again, both
  // with gear 0. The repeated rows at 5 and at reverse show that the ends hold. No time passes
  // between the rows, so the waiting time of the automatic box does not apply here.
  const Case cases[] = {{false, 0, false}, {true, 0, true},   {true, 1, false},  {true, 2, false},
                        {true, 3, false},  {true, 4, false},  {true, 5, false},  {true, 5, false},
                        {false, 4, false}, {false, 3, false}, {false, 2, false}, {false, 1, false},
                        {false, 0, true},  {false, 0, false}, {false, 0, false}};
  ASSERT_TRUE(bike().NeutralGear);
  for (const Case& c : cases) {
    c.up ? bike().ShiftUp() : bike().ShiftDown();
    EXPECT_EQ(bike().currentGear, c.gear);
    EXPECT_EQ(bike().NeutralGear, c.neutral);
  }
}

TEST_F(ManualGearboxTest, PageKeysShiftWhileControlsAreActive) {
  engine().input().setKey(Key::PageUp, true);
  step();
  // The key is down for a single step, giving one shift from neutral to first. Page Down then
  // leads back to neutral, not straight to reverse.
  engine().input().setKey(Key::PageUp, false);
  EXPECT_EQ(bike().currentGear, 1);
  step();
  engine().input().setKey(Key::PageDown, true);
  step();
  EXPECT_EQ(bike().currentGear, 0);
  EXPECT_TRUE(bike().NeutralGear);
}

}  // namespace
}  // namespace dg::testing
