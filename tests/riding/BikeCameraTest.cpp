/*
 * Calls the handlers behind the riding buttons and checks what they write to the bike and which
 * brake sound they start or stop. The fixture wires a relay object to the bike, with one audio
 * source for the throttle and one for the hand brake. In the sound tests the bike's state is set
 * by hand and the handler is called with no step between, so the bike cannot work its own values
 * out again first. The reset button's test does run the world, because its waiting time counts
 * down with it.
 */
#include <gtest/gtest.h>

#include "RidingFixture.h"
#include "content/bike/BikeSoundClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeCamera.h"
#include "riding/BikeControl.h"

namespace dg::testing {
namespace {

class BikeCameraTest : public RidingFixture {
 protected:
  void SetUp() override {
    build();
    settle();
    SceneObject& relay = scene().createObject("Bike Camera");
    brakeSound = &relay.addComponent<AudioSource>();
    handBrakeSound = &relay.addComponent<AudioSource>();
    brakeSound->clip = handBrakeSound->clip = BikeSoundClips::shared().skid;
    // Both sources loop, so silence in a test means that a handler stopped the sound and not that
    // the clip ran out.
    brakeSound->loop = handBrakeSound->loop = true;
    buttons = &relay.addComponent<BikeCamera>();
    buttons->brakeSound = brakeSound;
    buttons->HBbrakeSound = handBrakeSound;
    buttons->target = record().PlayerBike_Transform;
    // The step comes after the fields are filled, so the component has its sources and target from
    // its first frame.
    step();
  }

  AudioSource* brakeSound = nullptr;
  AudioSource* handBrakeSound = nullptr;
  BikeCamera* buttons = nullptr;
};

TEST_F(BikeCameraTest, ButtonsWriteTheBikesInputs) {
  buttons->BikeAccelForward(1.0f);
  buttons->BikeAccelBack(-1.0f);
  buttons->BikeSteer(-1.0f);
  buttons->BikeShift(true);
  EXPECT_EQ(bike().accelFwd, 1.0f);
  EXPECT_EQ(bike().accelBack, -1.0f);
  EXPECT_EQ(bike().steerAmount, -1.0f);
  EXPECT_TRUE(bike().shift);
  EXPECT_EQ(&*BikeCamera::instance, buttons);
}

TEST_F(BikeCameraTest, BrakeSoundOnlyWhenFastOnTheGroundAndReleasingSilencesIt) {
  struct Case {
    float speed;
    bool grounded;
    float amount;
    bool playing;
  };
  // The order matters, as each case inherits the sound of the one before. The airborne case must
  // stop a sound that is playing, the next starts it again, and the last stops it by releasing at
  // full speed.
  const Case cases[] = {{8.0f, true, -1.0f, false}, {12.0f, true, -1.0f, true},
                        {12.0f, true, 1.0f, true},  {12.0f, false, -1.0f, false},
                        {12.0f, true, -1.0f, true}, {12.0f, true, 0.0f, false}};
  for (const Case& c : cases) {
    bike().speed = c.speed;
    bike().grounded = c.grounded;
    buttons->BikeAccelForward(c.amount);
    EXPECT_EQ(brakeSound->isPlaying(), c.playing)
        << "speed " << c.speed << " grounded " << c.grounded << " amount " << c.amount;
  }
}

TEST_F(BikeCameraTest, AnyThrottleCallReleasesTheHandBrake) {
  // Zero is included because letting go of the throttle frees the hand brake as well.
  for (float amount : {1.0f, -1.0f, 0.0f}) {
    BikeControl::Instance->brake = true;
    buttons->BikeAccelForward(amount);
    EXPECT_FALSE(BikeControl::Instance->brake);
  }
}

TEST_F(BikeCameraTest, HandBrakeSkidsOnlyAboveTenMetresPerSecondOnTheGround) {
  bike().grounded = true;
  // This limit is checked against the body's velocity, while the throttle's sound goes by
  // bike().speed. The values 9 and 11 lie on either side of it.
  body().setVelocity({0.0f, 0.0f, 9.0f});
  buttons->BikeHandBrake(true);
  EXPECT_TRUE(bike().brake);
  EXPECT_FALSE(handBrakeSound->isPlaying()) << "9 m/s is speed 24, still no skid";
  body().setVelocity({0.0f, 0.0f, 11.0f});
  buttons->BikeHandBrake(true);
  EXPECT_TRUE(handBrakeSound->isPlaying());
  // The bike still moves at 11 m/s here, so it is the release that ends the sound, not a loss of
  // speed.
  buttons->BikeHandBrake(false);
  EXPECT_FALSE(handBrakeSound->isPlaying());
  EXPECT_FALSE(bike().brake);
}

TEST_F(BikeCameraTest, RestBikeIsIgnoredForTwoSeconds) {
  buttons->RestBike();
  EXPECT_EQ(buttons->restTime, 2.0f);
  step();
  // The push gives 500000 * 0.02 = 10000 of impulse over the mass. The factor 0.9 leaves room for
  // what gravity takes off in the same step.
  EXPECT_GT(body().velocity().y, 0.9f * 500000.0f * 0.02f / body().mass()) << "the upward push";
  runFor(1.0f);
  const float left = buttons->restTime;
  // One step and one second have passed: 2 - 0.02 - 1 = 0.98.
  EXPECT_NEAR(left, 0.98f, 0.05f);
  buttons->RestBike();
  EXPECT_EQ(buttons->restTime, left) << "a second press within 2 s does nothing";
  // This is longer than the 0.98 s left, so the exact zero below shows that the countdown stops
  // there and does not go negative.
  runFor(1.1f);
  EXPECT_EQ(buttons->restTime, 0.0f);
  buttons->RestBike();
  EXPECT_EQ(buttons->restTime, 2.0f);
}

TEST_F(BikeCameraTest, ReleasingBoostAloneStillUnBoostsAndKeepsThePower) {
  const float power = bike().bikeSetting.bikePower;
  buttons->ApplyBoost(false);
  EXPECT_TRUE(logged("error: UnBoost"));
  EXPECT_EQ(bike().bikeSetting.bikePower, power);
  buttons->ApplyBoost(true);
  // The factor is still the first one, 1.5, so the release without a press did not disturb the
  // series.
  EXPECT_EQ(bike().bikeSetting.bikePower, power * 1.5f);
  buttons->ApplyBoost(false);
  EXPECT_EQ(bike().bikeSetting.bikePower, power);
}

}  // namespace
}  // namespace dg::testing
