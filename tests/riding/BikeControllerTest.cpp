// The touch-input bike on flat ground: its balance and ride, the torque multipliers, the brake
// and reverse rules, the crash and getting up, and the steering limit by speed.

#include <gtest/gtest.h>

#include <cmath>

#include "TouchBikeFixture.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "riding/BikeController.h"
#include "riding/MobileInput.h"
#include "riding/controlHub.h"

namespace dg::testing {
namespace {

// The wrap in deltaAngle matters because Euler angles come back as 0 to 360: a roll of 359 degrees
// counts as 1 degree of tilt here, not 359.
float tilt(float angle) {
  return std::fabs(math::deltaAngle(0.0f, angle));
}

// Adds nothing to the fixture; it gives the plain tests a suite of their own beside the
// parameterised ones, which each need a class for their parameter type.
class BikeControllerTest : public TouchBikeFixture {};

// The ride has to be settled before the throttle goes on, so that the first checks see a bike at
// rest on both tyres and the later ones see only what six seconds of throttle did.
TEST_F(BikeControllerTest, ItStandsOnItsOwnAndRidesAwayUprightThroughTheGears) {
  build();
  settle();
  EXPECT_FALSE(bike().crashed);
  EXPECT_LT(tilt(bike().node().eulerAngles().z), 3.0f) << "hangs from its tyres, upright";
  EXPECT_TRUE(front().isGrounded());
  EXPECT_TRUE(rear().isGrounded());
  touch().Raceup_Button(1);
  runFor(6.0f);
  EXPECT_GT(bike().node().position().z, 40.0f);
  EXPECT_GT(bike().bikeSpeed, 50.0f);
  EXPECT_GT(bike().CurrentGear, 1);
  EXPECT_LT(tilt(bike().node().eulerAngles().z), 10.0f);
  EXPECT_LT(tilt(bike().node().eulerAngles().x), 10.0f);
  EXPECT_LT(std::fabs(bike().node().position().x), 2.0f) << "runs straight";
}

// The throttle and the right button are pressed once and stay in effect, so the turn builds up
// over the 150 frames without further input.
TEST_F(BikeControllerTest, SteeringTurnsTheRideAndLeansIntoTheTurnWithoutACrash) {
  build();
  settle();
  launch(30.0f);
  touch().Raceup_Button(1);
  touch().Raceright_Button();
  bool crashed = false;
  // The crash flag has to be collected frame by frame: a crashed bike stands up again on the next
  // step, so a look at the flag after the loop could miss a crash in the middle of the turn.
  for (int frame = 0; frame < 150; ++frame) {
    step();
    crashed = crashed || bike().crashed;
  }
  EXPECT_FALSE(crashed);
  EXPECT_GT(math::deltaAngle(0.0f, bike().node().eulerAngles().y), 30.0f) << "turned right";
}

// Throttle 0.5 on the ground drives with 1x the torque, nitro 5x, a front wheel in the air 10x.
struct TorqueCase {
  bool frontOverTheEdge;
  bool nitro;
  float multiplier;
};

class TorqueMultiplierTest : public TouchBikeFixture,
                             public ::testing::WithParamInterface<TorqueCase> {};

// The bike is not settled here, and the torque is read after two steps. The expected value is
// multiplier x EngineTorque x 0.5, so an EngineTorque of 100 would give 50 on the ground, 250 with
// nitro and 500 with the front wheel in the air.
TEST_P(TorqueMultiplierTest, NitroAndAFrontWheelInTheAirMultiplyTheTorque) {
  const TorqueCase c = GetParam();
  // The short value of 0.2 leaves the front wheel without ground under it, while 1000 keeps ground
  // under both wheels; the isFrontWheelInAir check below confirms that the setup worked before the
  // torque is judged.
  build(c.frontOverTheEdge ? 0.2f : 1000.0f);
  hub().NitroBool = c.nitro;
  hub().Vertical = 0.5f;
  step(2);
  EXPECT_EQ(bike().isFrontWheelInAir, c.frontOverTheEdge);
  EXPECT_FLOAT_EQ(rear().motorTorque(), c.multiplier * bike().EngineTorque * 0.5f);
}

// The last case fixes the precedence: with nitro on and the front wheel in the air the factor is
// 5, neither 10 nor the product 50.
INSTANTIATE_TEST_SUITE_P(Cases, TorqueMultiplierTest,
                         ::testing::Values(TorqueCase{false, false, 1.0f},
                                           TorqueCase{false, true, 5.0f},
                                           TorqueCase{true, false, 10.0f},
                                           TorqueCase{true, true, 5.0f}));

TEST_F(BikeControllerTest, LettingGoOfThrottleAndBrakeLetsTheBikeRollFree) {
  build();
  settle();
  hub().Vertical = 0.9f;
  runFor(1.0f);
  // A negative Vertical brakes as long as reverse is not engaged. Brake torque must be seen above
  // zero first, or the zero after letting go would prove nothing.
  hub().Vertical = -1.0f;
  runFor(0.2f);
  EXPECT_GT(front().brakeTorque(), 0.0f);
  hub().Vertical = 0.0f;
  step(2);
  EXPECT_EQ(rear().motorTorque(), 0.0f);
  EXPECT_EQ(front().brakeTorque(), 0.0f);
}

// One button has two meanings, chosen by the speed at the moment of the press, so the bike must
// stand at exactly zero for the first half and be rolling for the second.
TEST_F(BikeControllerTest, TheBrakeButtonAtAStandstillEngagesReverseAndWhileMovingTheRearBrake) {
  build();
  settle();
  ASSERT_EQ(bike().bikeSpeed, 0.0f);
  touch().Raceup_Button(-1);
  EXPECT_TRUE(hub().reverse);
  EXPECT_FALSE(hub().rearBrakeOn);
  // The button only leaves a request in the hub. The bike picks it up while stepping, sets
  // isReverseOn and clears the request, so both flags are read after the steps.
  step(2);
  EXPECT_TRUE(bike().isReverseOn);
  EXPECT_FALSE(hub().reverse) << "the request is taken";
  touch().Raceup_Button(1);
  step(2);
  EXPECT_FALSE(bike().isReverseOn) << "the throttle takes reverse off";
  // A step runs between the launch and the press, so the button is pressed on a bike that has
  // already run a frame at 30 km/h.
  launch(30.0f);
  step();
  touch().Raceup_Button(-1);
  EXPECT_FALSE(hub().reverse);
  EXPECT_TRUE(hub().rearBrakeOn);
}

class ReverseStopTest : public TouchBikeFixture, public ::testing::WithParamInterface<float> {};

// The speed is in metres a second.
TEST_P(ReverseStopTest, ReverseBelowSpeedFiveStopsTheBikeDeadAndAboveItDoesNot) {
  const float speed = GetParam();
  build();
  settle();
  // launch takes km/h, so the metres a second are converted: 4 becomes 14.4 and 6 becomes 21.6.
  launch(speed * 3.6f);
  hub().reverse = true;
  step();
  EXPECT_TRUE(bike().isReverseOn);
  // The slow case leaves a small tolerance of 0.3 for the velocity but wants the engine speed at
  // exactly zero. The fast case must keep more than 5 of its 6 metres a second, so reverse engages
  // there without stopping the bike.
  if (speed < 5.0f) {
    EXPECT_LT(body().velocity().magnitude(), 0.3f);
    EXPECT_EQ(bike().EngineRPM, 0.0f);
  } else {
    EXPECT_GT(body().velocity().magnitude(), 5.0f);
  }
}

// The two speeds lie one metre a second on either side of the threshold of 5.
INSTANTIATE_TEST_SUITE_P(Speeds, ReverseStopTest, ::testing::Values(4.0f, 6.0f));

TEST_F(BikeControllerTest, ReverseDrivesTheBikeBackwardsSlowly) {
  build();
  settle();
  // Reverse is requested and taken in a step of its own before Vertical goes negative, because
  // without reverse the same -1 would act as the brake.
  hub().reverse = true;
  step();
  hub().Vertical = -1.0f;
  for (int frame = 0; frame < 120; ++frame) {
    hub().Vertical = -1.0f;  // as the keyboard writes it every frame
    step();
  }
  EXPECT_LT(bike().node().position().z, -0.3f);
  EXPECT_LT(bike().bikeSpeed, 10.0f);
}

class GetUpTest : public TouchBikeFixture, public ::testing::WithParamInterface<bool> {};

// The first step notices the crash and the second one ends it. Between the two, the centre of mass
// sits at its crash height and the motor is off; standing up puts the normal height back.
TEST_P(GetUpTest, ACrashedBikeStandsUpOnTheNextStepWhereItLiesOrAtTheTrackStart) {
  const bool fullRestart = GetParam();
  build();
  settle();
  hub().fullRestartBike = fullRestart;
  const Vec3 lying(3.0f, 0.4f, 5.0f);
  // Body and node are both given the lying pose, so that physics and scene agree on it when the
  // step looks for a crash. The roll of 90 degrees is what makes it a crash; the yaw of 40 is
  // there to be recognised afterwards.
  body().setPosition(lying);
  body().setRotation(Quat::euler(0.0f, 40.0f, 90.0f));
  bike().node().setPositionAndRotation(lying, Quat::euler(0.0f, 40.0f, 90.0f));
  step();
  ASSERT_TRUE(bike().crashed);
  EXPECT_EQ(bike().CoM->localPosition().y, bike().CoMWhenCrahsed);
  EXPECT_EQ(rear().motorTorque(), 0.0f);
  // The reference position is taken after the crash step, so any movement during that step does
  // not count against getting up in place.
  const Vec3 before = bike().node().position();
  step();
  EXPECT_FALSE(bike().crashed);
  const Vec3 at = bike().node().position();
  // A full restart moves the bike to x 0 and z -11, while getting up in place keeps x and z to
  // within 0.05.
  if (fullRestart) {
    EXPECT_NEAR(at.z, -11.0f, 0.05f);
    EXPECT_NEAR(at.x, 0.0f, 0.05f);
  } else {
    EXPECT_NEAR(at.x, before.x, 0.05f);
    EXPECT_NEAR(at.z, before.z, 0.05f);
  }
  EXPECT_LT(tilt(bike().node().eulerAngles().z), 1.0f);
  EXPECT_LT(tilt(bike().node().eulerAngles().x), 1.0f);
  // Getting up in place keeps the heading of 40 degrees and removes only roll and pitch; the full
  // restart also turns the bike back to heading 0.
  EXPECT_NEAR(math::deltaAngle(bike().node().eulerAngles().y, fullRestart ? 0.0f : 40.0f), 0.0f,
              1.0f);
  EXPECT_EQ(bike().CoM->localPosition().y, bike().normalCoM);
}

INSTANTIATE_TEST_SUITE_P(InPlaceOrAtTheStart, GetUpTest, ::testing::Bool());

struct SteeringCase {
  float kmh;
  float limit;
};

class SteeringLimitTest : public TouchBikeFixture,
                          public ::testing::WithParamInterface<SteeringCase> {};

TEST_P(SteeringLimitTest, SteeringIsLimitedToTwentyDegreesAtRestAndOneAtAHundredKmh) {
  const SteeringCase c = GetParam();
  build();
  settle();
  launch(c.kmh);
  // Full left is asked for, so the wheel should stand at the negative limit after a single step.
  // HorizontalPressed is set along with the axis, as the keyboard does.
  hub().Horizontal = -1.0f;
  hub().HorizontalPressed = true;
  step();
  EXPECT_NEAR(bike().tempMaxWheelAngle, c.limit, 0.05f);
  EXPECT_NEAR(front().steerAngle(), -c.limit, 0.05f);
}

// The limits lie on a straight line from 20 degrees at rest to 1 at 100 km/h: at 50 it is 20 - 19
// x 0.5 = 10.5. The case at 150 shows that the limit stays at 1 beyond the end of the line.
INSTANTIATE_TEST_SUITE_P(Speeds, SteeringLimitTest,
                         ::testing::Values(SteeringCase{0.0f, 20.0f}, SteeringCase{50.0f, 10.5f},
                                           SteeringCase{100.0f, 1.0f}, SteeringCase{150.0f, 1.0f}));

TEST_F(BikeControllerTest, FullBreakStopsTheBikeAndHoldsBothWheels) {
  build();
  settle();
  launch(60.0f);
  step();
  // No step follows the call, so the zero speed, the two brake torques and the motor cut must all
  // be set by fullbreak itself.
  bike().fullbreak();
  EXPECT_EQ(body().velocity().magnitude(), 0.0f);
  EXPECT_EQ(bike().bikeSpeed, 0.0f);
  EXPECT_EQ(front().brakeTorque(), 10000000.0f);
  EXPECT_EQ(rear().brakeTorque(), 100000000.0f);
  EXPECT_EQ(rear().motorTorque(), 0.0f);
}

TEST_F(BikeControllerTest, TheRearBrakeLetsTheRearSlideOutAndTheGripComesBack) {
  build();
  settle();
  launch(40.0f);
  // Ten steps of rear brake let stiffPowerGain grow past 0.1 while the sideways stiffness drops
  // below 0.9. After release, forty steps must bring them back to exactly 0 and 1, so no loss of
  // grip is left over for the next slide.
  hub().rearBrakeOn = true;
  step(10);
  EXPECT_GT(bike().stiffPowerGain, 0.1f);
  EXPECT_LT(rear().sidewaysFriction().stiffness, 0.9f);
  EXPECT_GT(rear().brakeTorque(), 0.0f);
  hub().rearBrakeOn = false;
  step(40);
  EXPECT_EQ(bike().stiffPowerGain, 0.0f);
  EXPECT_EQ(rear().sidewaysFriction().stiffness, 1.0f);
  EXPECT_EQ(rear().brakeTorque(), 0.0f);
}

TEST_F(BikeControllerTest, TheTyresThrowDustOfTheGroundsColourAboveTenKmh) {
  build();
  settle();
  // The two launches, at 40 and 5 km/h, lie on either side of the 10 km/h at which the dust
  // starts; the second also shows that particles already running are switched off.
  launch(40.0f);
  step(2);
  for (const Ref<ParticleEffect>& dust : bike().Tire_Particles) {
    EXPECT_TRUE(dust->isEmitting());
    EXPECT_EQ(dust->startColor, bike().Current_Tire_Particle[0].Particle_Color);
  }
  launch(5.0f);
  step(2);
  for (const Ref<ParticleEffect>& dust : bike().Tire_Particles) EXPECT_FALSE(dust->isEmitting());
}

// The dust follows the ride's weather: the ground's own dirt on green country (and in a weather
// it does not know), sand in the desert, snow spray on snow.
TEST_F(BikeControllerTest, TheTyreDustTakesTheColourOfTheRidesWeather) {
  build();
  settle();
  const Color dirt = Color::rgb8(141, 110, 82);  // the ground's colour in data/bikes/bikes.json
  const struct {
    const char* weather;
    Color dust;
  } cases[] = {{"Green", dirt},
               {"Desert", Color::rgb8(214, 184, 138)},
               {"Snow", Color::rgb8(238, 244, 252)},
               {"Fog", dirt}};
  // Fog comes last on purpose of the order: it follows Snow, so finding the dirt colour there
  // shows that an unknown weather falls back to the ground's colour and does not keep the previous
  // one. Each case launches again, since dust needs speed to be emitted.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weather);
    bike().ChooseTireParticles(c.weather);
    launch(40.0f);
    step(2);
    for (const Ref<ParticleEffect>& dust : bike().Tire_Particles) {
      EXPECT_TRUE(dust->isEmitting());
      EXPECT_EQ(dust->startColor, c.dust);
    }
  }
}

}  // namespace
}  // namespace dg::testing
