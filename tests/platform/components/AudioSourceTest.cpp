/*
 * Checks how an AudioSource keeps its playback position, loops, and ends its clip and one-shots as
 * frames run. The clips are silent, since only their length matters here: the tests start
 * playback, run the engine for a while and then read the state back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

AudioClipPtr clipOfSeconds(float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = 1000;
  // One thousand samples a second makes the length easy to read: 0.5 seconds is 500 samples.
  clip->samples.assign(static_cast<size_t>(seconds * 1000), 0.0f);
  return clip;
}

class AudioSourceTest : public testing::EngineFixture {
 protected:
  AudioSource& source = scene().createObject("Speaker").addComponent<AudioSource>();
};

TEST_F(AudioSourceTest, ClipStopsAtItsEndUnlessLooped) {
  source.clip = clipOfSeconds(0.5f);
  source.play();
  EXPECT_TRUE(source.isPlaying());
  runFor(0.4f);
  EXPECT_TRUE(source.isPlaying());
  runFor(0.2f);
  EXPECT_FALSE(source.isPlaying());

  source.loop = true;
  source.play();
  runFor(2.0f);
  EXPECT_TRUE(source.isPlaying());
  // The position wraps at the clip's end, so it stays below 0.5 even after two seconds.
  EXPECT_LT(source.time(), 0.5f);
}

TEST_F(AudioSourceTest, PlaysOnInRealTimeAndFasterAtHigherPitch) {
  source.clip = clipOfSeconds(1.0f);
  source.pitch = 2.0f;
  // With game time stopped, playback still advances: 0.4 seconds at pitch 2 reaches 0.8, and 0.6
  // seconds would reach 1.2, past the end of the clip.
  engine().time().setTimeScale(0.0f);
  source.play();
  runFor(0.4f);
  EXPECT_NEAR(source.time(), 0.8f, 0.05f);
  runFor(0.2f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DeactivationStopsAndPlayOnAwakeRestarts) {
  source.clip = clipOfSeconds(5.0f);
  source.playOnAwake = true;
  source.play();
  source.playOneShot(clipOfSeconds(1.0f));
  EXPECT_EQ(source.oneShots().size(), 1u);
  source.object().setActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.oneShots().empty());
  // The earlier play() and one-shot are gone by now; playOnAwake alone starts the clip again.
  source.object().setActive(true);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsEndByThemselves) {
  source.playOneShot(clipOfSeconds(0.3f), 0.5f);
  source.playOneShot(clipOfSeconds(1.0f));
  runFor(0.5f);
  ASSERT_EQ(source.oneShots().size(), 1u);
  EXPECT_FALSE(source.isPlaying());  // one-shots do not count as the source's clip
  source.stop();
  EXPECT_TRUE(source.oneShots().empty());
}

}  // namespace
}  // namespace dg
