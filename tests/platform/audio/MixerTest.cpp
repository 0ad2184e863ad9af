#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixSnapshot.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace dg {
namespace {

constexpr int kRate = 48000;

AudioClipPtr constant(float value, int frames, int rate = kRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = rate;
  clip->samples.assign(static_cast<size_t>(frames), value);
  return clip;
}

MixVoice voice(uint64_t key, AudioClipPtr clip, bool loop = false, float pitch = 1.0f) {
  MixVoice v;
  v.key = key;
  v.clip = std::move(clip);
  v.loop = loop;
  v.pitch = pitch;
  return v;
}

std::vector<float> mix(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2, -9.0f);
  mixer.mix(out.data(), frames);
  return out;
}

TEST(AudioMixer, AddsVoicesAndDropsAFinishedOneShot) {
  AudioMixer mixer(kRate);
  MixSnapshot s;
  s.voices = {voice(1, constant(0.25f, 1000), true), voice(2, constant(0.5f, 100))};
  s.voices[1].gainRight = 0.5f;
  mixer.follow(s);
  const std::vector<float> out = mix(mixer, 256);
  EXPECT_FLOAT_EQ(out[0], 0.75f);  // left: the sum of both
  EXPECT_FLOAT_EQ(out[1], 0.5f);   // right: the one-shot at half
  EXPECT_FLOAT_EQ(out[99 * 2], 0.75f);
  EXPECT_FLOAT_EQ(out[100 * 2], 0.25f);  // the one-shot has ended
  EXPECT_FLOAT_EQ(out[255 * 2 + 1], 0.25f);
  EXPECT_EQ(mixer.voiceCount(), 1);
  mixer.follow(s);  // the game still lists it for a frame: it does not start again
  EXPECT_EQ(mixer.voiceCount(), 2);
}

TEST(AudioMixer, FollowsPitchRateAndFadesOutWhatStops) {
  AudioMixer mixer(kRate);
  MixSnapshot s;
  // 24000 samples a second at twice the pitch run at the device's own pace: 480 frames.
  s.voices = {voice(7, constant(1.0f, 480, 24000), false, 2.0f)};
  mixer.follow(s);
  std::vector<float> out = mix(mixer, 512);
  EXPECT_FLOAT_EQ(out[470 * 2], 1.0f);
  EXPECT_FLOAT_EQ(out[482 * 2], 0.0f);

  s.voices = {voice(8, constant(1.0f, 100000), true)};
  mixer.follow(s);
  mix(mixer, 64);
  mixer.follow(MixSnapshot{});  // stopped: fades over one buffer, no click
  out = mix(mixer, 100);
  EXPECT_GT(out[0], 0.9f);
  EXPECT_LT(out[99 * 2], 0.05f);
  EXPECT_EQ(mixer.voiceCount(), 0);
}

class MixSnapshotTest : public testing::EngineFixture {
 protected:
  AudioSource& sourceAt(Vec3 position) {
    SceneObject& o = scene().createObject("Speaker");
    o.node().setPosition(position);
    AudioSource& s = o.addComponent<AudioSource>();
    s.clip = constant(0.1f, 48000);
    s.loop = true;
    return s;
  }
};

TEST_F(MixSnapshotTest, SpatialSourcesFadeWithDistanceAndPanToTheirSide) {
  scene().createObject("Ears").addComponent<AudioListener>();
  AudioSource& flat = sourceAt({100, 0, 0});
  AudioSource& far = sourceAt({10, 0, 0});
  far.spatialBlend = 1.0f;
  AudioSource& muted = sourceAt({0, 0, 1});
  muted.mute = true;
  AudioSource& idle = sourceAt({0, 0, 1});
  for (AudioSource* s : {&flat, &far, &muted, &idle}) s->volume = 0.8f;
  flat.play();
  far.play();
  muted.play();
  idle.playOneShot(constant(0.5f, 48000), 0.5f);
  step();

  const MixSnapshot snap = MixSnapshot::of(engine().scenes());
  ASSERT_EQ(snap.voices.size(), 3u);
  EXPECT_FLOAT_EQ(snap.voices[0].gainLeft, 0.8f);  // flat: distance does not matter
  EXPECT_FLOAT_EQ(snap.voices[0].gainRight, 0.8f);
  EXPECT_NEAR(snap.voices[1].gainRight, 0.08f, 1e-4f);  // 10 m away: a tenth
  EXPECT_NEAR(snap.voices[1].gainLeft, 0.0f, 1e-4f);    // wholly to the right
  EXPECT_FALSE(snap.voices[2].loop);                    // the one-shot, at its own scale
  EXPECT_NEAR(snap.voices[2].gainLeft, 0.4f, 1e-4f);

  far.maxDistance = 5.0f;  // out of earshot
  flat.pause();
  EXPECT_EQ(MixSnapshot::of(engine().scenes()).voices.size(), 1u);
}

TEST_F(MixSnapshotTest, TheEffectsVolumeScalesEffectsButNotTheSourcesThatLeaveIt) {
  AudioSource& engineNoise = sourceAt({0, 0, 0});
  AudioSource& music = sourceAt({0, 0, 0});
  music.followsEffectsVolume = false;
  engineNoise.volume = 0.5f;  // as the game shapes it from moment to moment
  music.volume = 0.7f;
  engineNoise.play();
  music.play();
  engineNoise.playOneShot(constant(0.5f, 48000), 0.5f);
  scene().system<AudioSystem>().setEffectsVolume(0.4f);
  step();

  const MixSnapshot snap = MixSnapshot::of(engine().scenes());
  ASSERT_EQ(snap.voices.size(), 3u);
  EXPECT_FLOAT_EQ(snap.voices[0].gainLeft, 0.2f);  // 0.5 of the source, 0.4 of the setting
  EXPECT_FLOAT_EQ(snap.voices[1].gainLeft, 0.1f);  // its one-shot at half of that
  EXPECT_FLOAT_EQ(snap.voices[2].gainRight, 0.7f);
  scene().system<AudioSystem>().setEffectsVolume(0.0f);
  EXPECT_EQ(MixSnapshot::of(engine().scenes()).voices.size(), 1u) << "silenced effects drop out";
  scene().system<AudioSystem>().setEffectsVolume(3.0f);
  EXPECT_FLOAT_EQ(scene().system<AudioSystem>().effectsVolume(), 1.0f);
}

// A paused game holds its sounds where they are and lets through only those that ignore the
// pause; they go on from the same place afterwards.
TEST_F(MixSnapshotTest, APausedSceneHoldsItsSoundsButThoseThatIgnoreThePause) {
  AudioSource& engineSound = sourceAt({0, 0, 0});
  AudioSource& music = sourceAt({0, 0, 0});
  music.ignoreListenerPause = true;
  engineSound.play();
  music.play();
  runFor(0.5f);
  AudioSystem& audio = scene().system<AudioSystem>();
  audio.setPaused(true);
  const float heldAt = engineSound.time();
  runFor(0.5f);
  const MixSnapshot paused = MixSnapshot::of(engine().scenes());
  ASSERT_EQ(paused.voices.size(), 1u);
  EXPECT_EQ(paused.voices[0].clip, music.clip);
  EXPECT_FLOAT_EQ(engineSound.time(), heldAt);
  EXPECT_NEAR(music.time(), 1.0f, 0.03f);

  audio.setPaused(false);
  runFor(0.2f);
  EXPECT_EQ(MixSnapshot::of(engine().scenes()).voices.size(), 2u);
  EXPECT_NEAR(engineSound.time(), heldAt + 0.2f, 0.03f);
}

TEST(AudioDevice, OpensTheDummyDeviceAndTakesSnapshotsFromTheGame) {
  // ctest runs with SDL_AUDIODRIVER=dummy: a silent device that still calls back in real time.
  std::string error;
  std::unique_ptr<AudioDevice> device = AudioDevice::open(error);
  ASSERT_TRUE(device) << error;
  EXPECT_EQ(device->sampleRate(), kRate);
  MixSnapshot s;
  s.voices = {voice(1, constant(0.5f, kRate), true)};
  for (int i = 0; i < 20; ++i) {  // a second of frames while the audio thread mixes
    device->publish(s);
    SDL_Delay(50);
  }
  device->setPaused(true);
  device->setPaused(false);
}

}  // namespace
}  // namespace dg
