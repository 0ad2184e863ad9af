/*
 * Compares the two bodies of the bike: the physics body, which is held upright or exactly upside
 * down, and the visible MainBody, which carries the lean and the wheelie. Each case starts from a
 * settled bike, sets inputs or a pose directly, steps the scene and reads the resulting angles.
 * The later cases also cover the gear picture and the pitch in the air. Where a pose in the air is
 * examined, gravity is switched off so that only the code under test turns the bike.
 */
#include <gtest/gtest.h>

#include "RidingFixture.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "state/Constants.h"

namespace dg::testing {
namespace {

// The visible body leans and wheelies while the physical body is held upright.
class BikeFrameTest : public RidingFixture {
 protected:
  void SetUp() override {
    build();
    settle();
  }
  // Local angles, so they show just what the visible body adds on top of the physics body;
  // bikeAngles gives the world angles of the physics body itself.
  Vec3 bodyAngles() { return bike().bikeSetting.MainBody->localEulerAngles(); }
  Vec3 bikeAngles() { return record().Player_Bike->node().eulerAngles(); }
};

TEST_F(BikeFrameTest, AtSpeedTheBodyLeansIntoTheTurnAndTheHandlebarFollowsTheWheel) {
  // Speed comes before the steer, because the lean is to be seen on a moving bike.
  bike().accelFwd = 1.0f;
  runFor(4.0f);
  bike().steerAmount = 1.0f;
  runFor(0.5f);
  EXPECT_LT(bike().steer2, -5.0f) << "the handlebar angle turns against the steer";
  EXPECT_GT(std::fabs(math::deltaAngle(bodyAngles().z, 0.0f)), 2.0f) << "the body leans";
  EXPECT_NEAR(math::deltaAngle(bikeAngles().z, 0.0f), 0.0f, 0.5f)
      << "the physics body stays upright";
  const float wheelAngle = bike().wheels[0].collider->steerAngle();
  // The handlebar keeps its own rest rotation and adds the front wheel's steer angle about the up
  // axis. The comparison is between forward directions, with the real collider angle as input.
  const Quat expected = bike().SteerRotation * Quat::angleAxis(wheelAngle, Vec3::up());
  EXPECT_NEAR(angle(bike().bikeSetting.bikeSteer->localRotation() * Vec3::forward(),
                    expected * Vec3::forward()),
              0.0f, 0.01f);
}

TEST_F(BikeFrameTest, ShiftBoostLiftsAWheelieThatSettlesAfterwards) {
  bike().accelFwd = 1.0f;
  bike().shift = true;
  // The peak is tracked over the whole run, since the wheelie may have dropped again by the last
  // step. It may pass maxWheelie by at most 1 degree, and without the shift it must return to
  // exactly 0.
  float highest = 0.0f;
  for (int i = 0; i < 500; ++i) {
    step();
    highest = std::max(highest, bike().Wheelie);
  }
  EXPECT_GT(highest, 5.0f);
  EXPECT_LE(highest, bike().bikeSetting.maxWheelie + 1.0f);
  bike().shift = false;
  runFor(2.0f);
  EXPECT_EQ(bike().Wheelie, 0.0f);
}

TEST_F(BikeFrameTest, ACrashedBodyLosesItsLeanAndWheelie) {
  // The wheelie is set by hand and must be gone within the one step, not fade out.
  bike().Wheelie = 20.0f;
  bike().crash = true;
  step();
  EXPECT_EQ(bike().Wheelie, 0.0f);
  EXPECT_NEAR(
      angle(bike().bikeSetting.MainBody->localRotation() * Vec3::forward(), Vec3::forward()), 0.0f,
      1e-3f);
}

// With the rider's levelling switched off the controller alone keeps a bike that rolled past
// 90 degrees exactly upside down, and one that rolled less exactly upright.
TEST_F(BikeFrameTest, RollIsHeldAtZeroOrExactlyUpsideDown) {
  for (BikeAnimation* a : scene().findObjectsOfType<BikeAnimation>(true)) a->setEnabled(false);
  // At a height of 30 without gravity the wheels touch nothing, so no ground contact helps to
  // right the bike.
  body().setUseGravity(false);
  // A roll of 30 is under 90 and goes to 0; 150 is past it and goes to 180. Velocities are cleared
  // for each case so that spin from the first does not reach the second.
  for (const auto& [roll, held] : {std::pair{30.0f, 0.0f}, std::pair{150.0f, 180.0f}}) {
    body().setPosition({0.0f, 30.0f, 0.0f});
    body().setRotation(Quat::euler(0.0f, 40.0f, roll));
    body().setVelocity({});
    body().setAngularVelocity({});
    step(3);
    EXPECT_NEAR(math::deltaAngle(bikeAngles().z, held), 0.0f, 0.5f) << "rolled " << roll;
    EXPECT_EQ(bike().flipRotate, held);
  }
}

TEST_F(BikeFrameTest, TheGearPictureFollowsTheGear) {
  SceneObject& hud = scene().createObject("Gear");
  auto& picture = hud.addComponent<Image>();
  bike().GearIndicator = picture;
  std::vector<SpritePtr> sprites;
  // Each gear gets a separate sprite object, stored in gear order, so comparing pointers at index
  // gear tells which picture is shown.
  for (SpritePtr* s :
       {&bike().Gear0, &bike().Gear1, &bike().Gear2, &bike().Gear3, &bike().Gear4, &bike().Gear5}) {
    *s = std::make_shared<Sprite>();
    sprites.push_back(*s);
  }
  // Gear 1 comes first and 0 second, so the picture has to change between the two steps.
  for (int gear : {1, 0}) {
    bike().currentGear = gear;
    step();
    EXPECT_EQ(picture.sprite, sprites[static_cast<size_t>(gear)]);
  }
}

TEST_F(BikeFrameTest, InFreeRideANoseUpBikeInTheAirPitchesDown) {
  Constants::Current_Mode = 1;
  body().setPosition({0.0f, 60.0f, 0.0f});
  body().setRotation(Quat::euler(20.0f, 0.0f, 0.0f));
  body().setUseGravity(false);
  body().setAngularVelocity({});
  step(2);
  // The starting angle is read after two steps, and the next 25 steps at half a degree each should
  // add 12.5 degrees, give or take 2.
  const float before = bikeAngles().x;
  step(25);
  EXPECT_NEAR(math::deltaAngle(before, bikeAngles().x), 25.0f * 0.5f, 2.0f);
}

}  // namespace
}  // namespace dg::testing
