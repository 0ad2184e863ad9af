// The touch-input bike's sound as the engine revs, shifts and the tyres skid, with the bike's
// own step held so a case sets what the sound reads.

#include <gtest/gtest.h>

#include "TouchBikeFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/WheelCollider.h"
#include "riding/BikeAudio.h"
#include "riding/BikeController.h"

namespace dg::testing {
namespace {

class BikeAudioTest : public TouchBikeFixture {
 protected:
  void SetUp() override {
    TouchBikeFixture::SetUp();
    build();
    settle();
    bike().setEnabled(false);
    audio = bike().object().getComponent<BikeAudio>();
    // A fatal failure in SetUp keeps the test body from running, so no case uses a null audio
    // pointer.
    ASSERT_TRUE(audio);
  }
  // The curve is read, changed and written back, so its other values stay as the bike was built
  // with.
  void setRearGrip(float stiffness) {
    WheelFrictionCurve c = rear().sidewaysFriction();
    c.stiffness = stiffness;
    rear().setSidewaysFriction(c);
  }
  BikeAudio* audio = nullptr;
};

TEST_F(BikeAudioTest, TheIdleNoteFadesIntoTheHighNoteAsTheEngineRevs) {
  EXPECT_TRUE(audio->engineSource->isPlaying()) << "idling a second after the start";
  EXPECT_EQ(audio->engineSource->clip, audio->IdleRPM);
  EXPECT_TRUE(audio->highRPMAudio->isPlaying());
  struct Case {
    float rpm, enginePitch, engineVolume, highPitch, highVolume;
  };
  const float max = bike().MaxEngineRPM;
  // With f = |rpm| / max, the idle note has pitch 1 + f and volume 1 - f, while the high note uses
  // f for both. At half revs that gives 1.5 and 0.5 against 0.5 and 0.5, and the negative case
  // shows that only the size of the revs counts.
  for (const Case c :
       {Case{0.0f, 1.0f, 1.0f, 0.0f, 0.0f}, Case{max * 0.5f, 1.5f, 0.5f, 0.5f, 0.5f},
        Case{max, 2.0f, 0.0f, 1.0f, 1.0f}, Case{-max * 0.5f, 1.5f, 0.5f, 0.5f, 0.5f}}) {
    SCOPED_TRACE(c.rpm);
    bike().EngineRPM = c.rpm;
    step();
    EXPECT_FLOAT_EQ(audio->engineSource->pitch, c.enginePitch);
    EXPECT_FLOAT_EQ(audio->engineSource->volume, c.engineVolume);
    EXPECT_FLOAT_EQ(audio->highRPMAudio->pitch, c.highPitch);
    EXPECT_FLOAT_EQ(audio->highRPMAudio->volume, c.highVolume);
  }
}

TEST_F(BikeAudioTest, TheEngineStartsAgainWhenTheBikeComesOutAgain) {
  bike().object().setActive(false);
  EXPECT_FALSE(audio->engineSource->isPlaying());
  bike().object().setActive(true);
  // The engine sound takes its second to come up after this start too, so the check waits a little
  // longer than that.
  runFor(1.2f);
  EXPECT_TRUE(audio->engineSource->isPlaying());
  EXPECT_TRUE(audio->highRPMAudio->isPlaying());
}

TEST_F(BikeAudioTest, AGearChangeIsHeardOnce) {
  auto gearClicks = [&] {
    int clicks = 0;
    for (const AudioSource::Voice& v : audio->engineSource->oneShots())
      clicks += v.clip == audio->gearingSound ? 1 : 0;
    return clicks;
  };
  // A step in the starting gear comes first, to show that the click comes from the change and not
  // from the start.
  step();
  EXPECT_EQ(gearClicks(), 0);
  bike().CurrentGear = 2;
  // The second step would add another click if lastGear were not brought up to date in the first.
  step(2);
  EXPECT_EQ(audio->lastGear, 2);
  EXPECT_EQ(gearClicks(), 1);
}

TEST_F(BikeAudioTest, ARearAndAFrontSkidAtOncePlayOneSoundAndTheEndOfEitherStopsIt) {
  bike().bikeSpeed = 30.0f;
  // The two skids get separate causes, a slack rear tyre and a braked front wheel, so that one can
  // be ended without the other.
  setRearGrip(0.3f);
  front().setBrakeTorque(bike().frontBrakePower);
  step();
  EXPECT_TRUE(audio->isSkidingRear);
  EXPECT_TRUE(audio->isSkidingFront);
  EXPECT_TRUE(audio->skidSound->isPlaying());
  front().setBrakeTorque(0.0f);
  step();
  EXPECT_FALSE(audio->isSkidingFront);
  EXPECT_FALSE(audio->skidSound->isPlaying()) << "the shared sound stops with either skid";
  // The rear is still marked as skidding while the sound is silent: the flag follows the wheel,
  // not the source.
  EXPECT_TRUE(audio->isSkidingRear);
  setRearGrip(1.0f);
  step();
  EXPECT_FALSE(audio->isSkidingRear);
}

TEST_F(BikeAudioTest, NoSkidIsHeardAtWalkingPace) {
  // The grip and brake settings match the skid test above. Only the speed differs, 1 against 30,
  // so it must be the speed that keeps the skid silent.
  bike().bikeSpeed = 1.0f;
  setRearGrip(0.3f);
  front().setBrakeTorque(bike().frontBrakePower);
  step();
  EXPECT_FALSE(audio->isSkidingRear);
  EXPECT_FALSE(audio->isSkidingFront);
  EXPECT_FALSE(audio->skidSound->isPlaying());
}

}  // namespace
}  // namespace dg::testing
