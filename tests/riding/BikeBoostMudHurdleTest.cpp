/*
 * Boosts the bike and puts it in contact with mud and hurdles, then reads back its power, drag,
 * hurdle health and crash state. Contacts are made by calling the trigger handlers with a tagged
 * volume, so nothing has to be ridden into and the speed can be set freely just before the call.
 * Time limits are checked by running the world to just before and just after them. The ride mode
 * and the collision guard are global values in Constants, not part of the bike.
 */
#include <gtest/gtest.h>

#include "RidingFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "state/Constants.h"
#include "support/ExpectNear.h"

namespace dg::testing {
namespace {

constexpr float kSpeedTolerance = 1e-3f;  // metres per second

class BikeAdditionsTest : public RidingFixture {
 protected:
  void SetUp() override {
    build();
    settle();
  }
};

TEST_F(BikeAdditionsTest, BoostMultipliesAndUnBoostRestoresTheValuesOfThePress) {
  // Taken before the first press, these are the values that the release must bring back.
  const float power = bike().bikeSetting.bikePower;
  const float limit = bike().bikeSetting.LimitForwardSpeed;
  body().setVelocity({0.0f, 0.0f, 10.0f});
  bike().Boost();
  EXPECT_TRUE(bike().Boosted);
  EXPECT_FLOAT_EQ(bike().bikeSetting.bikePower, power * 1.5f);
  EXPECT_FLOAT_EQ(bike().bikeSetting.LimitForwardSpeed, limit * 1.5f);
  expectNear(body().velocity(), {0.0f, 0.0f, 15.0f}, kSpeedTolerance);
  bike().Boost();  // a second press without release multiplies by 6.5
  EXPECT_FLOAT_EQ(bike().bikeSetting.bikePower, power * 1.5f * 6.5f);
  // One release undoes both presses: power stands at 1.5 * 6.5 = 9.75 times its start and returns
  // to it in one go, as does the velocity.
  bike().UnBoost();
  EXPECT_FALSE(bike().Boosted);
  EXPECT_FLOAT_EQ(bike().bikeSetting.bikePower, power);
  EXPECT_FLOAT_EQ(bike().bikeSetting.LimitForwardSpeed, limit);
  expectNear(body().velocity(), {0.0f, 0.0f, 10.0f}, kSpeedTolerance);
  // count is the factor for the next press, so a release also starts the series over at 1.5.
  EXPECT_EQ(bike().count, 1.5f);
  EXPECT_TRUE(logged("error: Boost"));
  EXPECT_TRUE(logged("error: UnBoost"));
}

// The race end releases the boost whether or not it was pressed: the bike must keep its
// power, top speed and speed for the next ride.
TEST_F(BikeAdditionsTest, UnBoostWithoutABoostChangesNothing) {
  const float power = bike().bikeSetting.bikePower;
  const float limit = bike().bikeSetting.LimitForwardSpeed;
  body().setVelocity({0.0f, 0.0f, 10.0f});
  bike().UnBoost();
  EXPECT_FALSE(bike().Boosted);
  EXPECT_FLOAT_EQ(bike().bikeSetting.bikePower, power);
  EXPECT_FLOAT_EQ(bike().bikeSetting.LimitForwardSpeed, limit);
  expectNear(body().velocity(), {0.0f, 0.0f, 10.0f}, kSpeedTolerance);
  bike().Boost();
  bike().UnBoost();
  bike().UnBoost();  // a second release has nothing left to restore
  EXPECT_FLOAT_EQ(bike().bikeSetting.bikePower, power);
}

TEST_F(BikeAdditionsTest, BoostIsRefusedOnceTheFactorReaches50) {
  for (int i = 0; i < 10; ++i) bike().Boost();  // factors 1.5, 6.5, ... 46.5
  // Each press adds 5 to the factor: 1.5 + 10 * 5 = 51.5. The tenth press still passed, at 46.5,
  // and the eleventh is the first to be refused.
  EXPECT_EQ(bike().count, 51.5f);
  const float power = bike().bikeSetting.bikePower;
  bike().Boost();
  EXPECT_EQ(bike().bikeSetting.bikePower, power);
}

TEST_F(BikeAdditionsTest, MudSlowsAboveSpeed15AndLeavingAlwaysClears) {
  Collider& mud = volume(std::string(Constants::MudTag));
  // Exactly 15 is not enough to slow the bike; the limit itself counts as slow.
  bike().speed = 15.0f;
  bike().onTriggerEnter(mud);
  EXPECT_EQ(body().drag(), 0.0f);
  EXPECT_FALSE(bike().Mud->isEmitting());
  bike().speed = 15.5f;
  bike().onTriggerEnter(mud);
  EXPECT_EQ(body().drag(), 1.7f);
  EXPECT_TRUE(bike().Mud->object().activeSelf());
  EXPECT_TRUE(bike().Mud->isEmitting());
  // Mud brings the speed down, so a bike often leaves it below the limit it entered above. If
  // leaving checked the speed too, the drag of 1.7 would stay on.
  bike().speed = 0.0f;
  bike().onTriggerExit(mud);
  EXPECT_EQ(body().drag(), 0.0f);
  EXPECT_FALSE(bike().Mud->object().activeSelf());
  EXPECT_FALSE(bike().Mud->isEmitting());
}

TEST_F(BikeAdditionsTest, HurdleHitsCountOncePerFiveSecondsDownToMinusOne) {
  Collider& hurdle = volume(std::string(Constants::HurdleTag));
  // Health starts at 2 and loses one per counted hit. It is not held at zero, so the later hits
  // take it negative.
  const int expectedAfter[] = {1, 0, -1, -2};
  for (int hit = 0; hit < 4; ++hit) {
    bike().onTriggerEnter(hurdle);
    EXPECT_EQ(bike().hurdlehealth, expectedAfter[hit]);
    EXPECT_TRUE(Constants::IgnoreCollision);
    EXPECT_EQ(engine().application().vibrationCount(), hit + 1)
        << "each counted hit shakes the device";
    // The guard outlasts the 4 s respawn, so a bike just set back on its wheels is still covered
    // here.
    runFor(4.9f);
    bike().onTriggerEnter(hurdle);
    EXPECT_EQ(bike().hurdlehealth, expectedAfter[hit]) << "guarded for 5 s after hit " << hit;
    EXPECT_EQ(engine().application().vibrationCount(), hit + 1);
    // This brings the time since the counted hit to 5.1 s, so the next round's hit counts. It also
    // shows that the ignored hit at 4.9 s did not start the 5 s again.
    runFor(0.2f);
  }
  EXPECT_TRUE(logged("Inside Hurdle tag"));
}

TEST_F(BikeAdditionsTest, AHurdleThrowsTheRiderOffAndRespawnsFourSecondsLater) {
  Collider& hurdle = volume(std::string(Constants::HurdleTag));
  Node& riderNode = record().MaleRider->node();
  bike().onTriggerEnter(hurdle);
  EXPECT_TRUE(bike().crash);
  EXPECT_EQ(riderNode.parent(), nullptr);
  EXPECT_FALSE(rider().animator->enabled());
  EXPECT_TRUE(logged("Crash here"));
  // The 3.9 s and 0.2 s runs close in on the respawn from both sides: still down at 3.9 s, riding
  // again at 4.1 s.
  runFor(3.9f);
  EXPECT_TRUE(bike().crash);
  runFor(0.2f);
  EXPECT_FALSE(bike().crash);
  EXPECT_FALSE(Constants::IgnoreCollision);
  EXPECT_EQ(riderNode.parent(), &*bike().bikeSetting.MainBody);
  EXPECT_TRUE(rider().animator->enabled());
}

TEST_F(BikeAdditionsTest, SteeringLimitIsThirteenInStuntRidesElseTwenty) {
  // The same bike goes from 13 back up to 20, so the call must set the limit afresh each time and
  // not merely lower it.
  for (const auto& [mode, limit] :
       {std::pair{4, 13.0f}, std::pair{2, 20.0f}, std::pair{3, 20.0f}}) {
    Constants::Current_Mode = mode;
    bike().SetUpTurnRestriction();
    EXPECT_EQ(bike().bikeSetting.maxSteerAngle, limit) << "mode " << mode;
    EXPECT_EQ(bike().wheels[0].maxSteer, 30.0f) << "the front wheel keeps its creation limit";
  }
}

TEST_F(BikeAdditionsTest, DisableAllParticlesSilencesTheSprays) {
  // The sprays are switched on first; otherwise the checks below could pass without the call doing
  // anything.
  for (ParticleEffect* spray : {&*bike().Mud, &*bike().DefaultSmoke, &*bike().BrownDirt}) {
    spray->object().setActive(true);
    spray->play();
  }
  bike().DisableAllParticles();
  for (ParticleEffect* spray : {&*bike().Mud, &*bike().DefaultSmoke, &*bike().BrownDirt}) {
    EXPECT_FALSE(spray->isEmitting());
    EXPECT_FALSE(spray->object().activeSelf());
  }
}

}  // namespace
}  // namespace dg::testing
