/*
 * Exercises the sound manager: its delayed start, volume sliders and storage, choice of music,
 * clips that are still being made, the check that restarts stopped music, and button clicks.
 * make() builds a manager with a music source, a click source and named clips, and the tests then
 * advance time and ask playing() for the name of what is heard. Most tests first run for 0.3 s,
 * because the manager starts its music a fifth of a second in. Volumes pass from slider to sound
 * at once but reach the store when saved.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "frontend/ButtonClickSound.h"
#include "frontend/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

AudioClipPtr clip(const std::string& name) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->sampleRate = 100;
  // The low sample rate keeps a long clip small. At 60 seconds it outlasts the few seconds a test
  // runs, so silence never means that a clip simply ended.
  c->samples.assign(6000, 0.1f);  // a minute
  return c;
}

DeferredClipPtr ready(const std::string& name) {
  // A deferred clip whose result already exists, so it can play without waiting.
  return std::make_shared<DeferredClip>(clip(name));
}

class SoundManagerTest : public testing::GameFixture {
 protected:
  // The profile is started before a manager is made, since the manager reads its volumes when it
  // starts.
  SoundManagerTest() { startProfile(); }

  // A sound manager as the scenes have it, with sliders; started when `run` is set.
  SoundManager& make(bool withSliders = true) {
    SceneObject& holder = scene().createObject("SoundManager");
    music = &holder.addComponent<AudioSource>();
    music->loop = true;
    // Keeps the effects volume from acting on the music, so the two sliders can be tested apart.
    music->followsEffectsVolume = false;
    click = &scene().createObject("Click").addComponent<AudioSource>();
    click->clip = clip("Click");
    SoundManager& sound = holder.addComponent<SoundManager>();
    sound.MusicSource = music;
    sound.ButtonClick = click;
    sound.MainMenuCLip = ready("Theme");
    sound.GamePlayBGSounds = {ready("RideA"), ready("RideB"), ready("RideC")};
    if (withSliders) {
      sound.MusicSlider = &scene().createObject("Music").addComponent<Slider>();
      sound.SoundSlider = &scene().createObject("Sound").addComponent<Slider>();
    }
    return sound;
  }

  // Gives an empty string when the source is silent, even if a clip is still assigned to it.
  std::string playing() const { return music->isPlaying() && music->clip ? music->clip->name : ""; }
  float sceneEffects() { return scene().system<AudioSystem>().effectsVolume(); }

  // Both point at the sources of the latest make(). Once that manager's object is destroyed, music
  // must not be used until make() has run again.
  AudioSource* music = nullptr;
  AudioSource* click = nullptr;
};

TEST_F(SoundManagerTest, StartsItsMusicAfterAFifthOfASecondWithBothVolumesAtOneOnAFreshProfile) {
  SoundManager& sound = make();
  // The two checks stand on either side of the 0.2 s delay, at 0.15 s and 0.25 s.
  runFor(0.15f);
  EXPECT_EQ(playing(), "");
  runFor(0.1f);
  EXPECT_EQ(playing(), "Theme") << "the menu theme, as every scene starts";
  EXPECT_EQ(SoundManager::instance.get(), &sound);
  EXPECT_FLOAT_EQ(sound.MusicSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(sound.SoundSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(music->volume, 1.0f);
  EXPECT_FLOAT_EQ(sceneEffects(), 1.0f);
}

TEST_F(SoundManagerTest, VolumesAreStoredAndRestoredInTheNextScene) {
  SoundManager& first = make();
  runFor(0.3f);
  first.MusicSlider->setValue(0.25f);
  first.SetMusicVolume();
  first.SoundSlider->setValue(0.6f);
  first.SetGameVolume();
  EXPECT_FLOAT_EQ(music->volume, 0.25f) << "the slider acts at once";
  EXPECT_FLOAT_EQ(sceneEffects(), 0.6f);
  // No key exists yet, so the default of -1 comes back, a value neither slider was given.
  EXPECT_FLOAT_EQ(engine().store().getFloat(Constants::MusicValueKey, -1), -1) << "not yet saved";
  first.SaveSound();
  EXPECT_FLOAT_EQ(engine().store().getFloat(Constants::MusicValueKey), 0.25f);
  EXPECT_FLOAT_EQ(engine().store().getFloat(Constants::SoundValueKey), 0.6f);

  // A scene without sliders (a ride) still plays at the stored volumes.
  first.object().destroy();
  // Puts the effects volume back to full, so the 0.6 found later must have been restored from the
  // store and is not left over from the first manager.
  scene().system<AudioSystem>().setEffectsVolume(1.0f);
  SoundManager& next = make(false);
  next.MusicID = SoundManager::kGamePlay;
  runFor(0.3f);
  EXPECT_FLOAT_EQ(music->volume, 0.25f);
  EXPECT_FLOAT_EQ(sceneEffects(), 0.6f);
  EXPECT_FLOAT_EQ(next.musicVolume(), 0.25f);
}

TEST_F(SoundManagerTest, PlaysTheMenuThemeARandomRidingTrackOrNothing) {
  SoundManager& sound = make();
  runFor(0.3f);
  std::set<std::string> heard;
  // If the tracks are equally likely, the chance of missing a given one in 60 draws is (2/3)^60,
  // about 3 in 100 billion, so the random choice does not make this test unreliable.
  for (int i = 0; i < 60; ++i) {
    sound.PlayMusic(SoundManager::kGamePlay);
    heard.insert(playing());
  }
  EXPECT_EQ(heard, (std::set<std::string>{"RideA", "RideB", "RideC"})) << "any of the three";
  EXPECT_EQ(sound.MusicID, "GamePlay");

  sound.PlayMusic(SoundManager::kMainMenu);
  EXPECT_EQ(playing(), "Theme");
  sound.PlayMusic("Credits");
  // The requested name is recorded even though no music goes by it; just the playing clip stays as
  // it was.
  EXPECT_EQ(sound.MusicID, "Credits");
  EXPECT_EQ(playing(), "Theme") << "an unknown music changes nothing that plays";

  sound.GamePlayBGSounds.clear();
  sound.PlayMusic(SoundManager::kGamePlay);
  EXPECT_TRUE(logged("error: Gameplay BG sounds Not Assigned"));
  EXPECT_EQ(playing(), "Theme") << "the music keeps its previous clip";
}

TEST_F(SoundManagerTest, MusicStillBeingMadeStartsWhenReadyUnlessAnotherIsAskedFirst) {
  SoundManager& sound = make();
  std::atomic<bool> release{false};
  // The maker spins until release is set, which keeps the clip unfinished for as long as the test
  // needs. The flag is atomic because the maker and the test run on different threads.
  auto slow = std::make_shared<DeferredClip>("Slow", [&] {
    while (!release) std::this_thread::yield();
    return clip("Slow");
  });
  sound.MainMenuCLip = slow;
  runFor(0.3f);
  EXPECT_EQ(playing(), "") << "the theme is still being made";
  sound.PlayMusic(SoundManager::kGamePlay);  // the player has started a ride meanwhile
  // The track is chosen at random, so its name is remembered for the later comparison and only the
  // "Ride" prefix is checked.
  const std::string ride = playing();
  EXPECT_EQ(ride.rfind("Ride", 0), 0u);
  // Must come before wait(), which could not return while the maker is still spinning.
  release = true;
  const AudioClipPtr theme = slow->wait();  // held, as a source playing it would
  // Gives a start still waiting for the theme time to notice that it is ready, and so to cut in
  // wrongly if the later request had not replaced it.
  runFor(0.1f);
  EXPECT_EQ(playing(), ride) << "the theme, made too late, does not cut in";

  sound.PlayMusic(SoundManager::kMainMenu);
  EXPECT_EQ(playing(), "Slow") << "once made it plays at once";
}

TEST_F(SoundManagerTest, StoppedMusicIsRestartedByTheCheckEveryFiveSeconds) {
  SoundManager& sound = make();
  runFor(0.3f);
  // The check is started by hand just before the music stops, so its five seconds count from here:
  // still silent at 4.9 s, playing again by 5.1 s.
  sound.startRoutine(sound.CheckMusicSource_Playing());
  music->stop();
  runFor(4.9f);
  EXPECT_EQ(playing(), "");
  runFor(0.2f);
  EXPECT_EQ(playing(), "Theme");
}

TEST_F(SoundManagerTest, ClickSoundButtonsPlayTheClickAndRemovingOneLeavesTheOthersSounding) {
  make();
  runFor(0.3f);
  Button& play = scene().createObject("Play").addComponent<Button>();
  play.object().addComponent<ButtonClickSound>();
  Button& back = scene().createObject("Back").addComponent<Button>();
  back.object().addComponent<ButtonClickSound>();
  Button& silent = scene().createObject("Silent").addComponent<Button>();
  // Lets the new click behaviours start before a button is pressed.
  step();
  silent.click();
  EXPECT_FALSE(click->isPlaying()) << "only buttons that carry the behaviour click";
  play.click();
  EXPECT_TRUE(click->isPlaying());

  // Silences the first click, so that the later check can only be met by the second button.
  click->stop();
  play.object().destroy();
  step();
  back.click();
  EXPECT_TRUE(click->isPlaying());
}

TEST_F(SoundManagerTest, TheClickOfAnUnloadedScenesManagerIsNeverCalled) {
  SoundManager& gone = make();
  runFor(0.3f);
  // The event is static and outlives the scene's objects, so a manager has to take its listener
  // off when destroyed. The count taken here must have dropped by the end.
  const size_t listening = ButtonClickSound::ButtonCLickSound_Event.size();
  gone.object().destroy();
  step();
  ButtonClickSound::ButtonCLickSound_Event.invoke();  // must not reach the destroyed manager
  EXPECT_LT(ButtonClickSound::ButtonCLickSound_Event.size(), listening);
}

}  // namespace
}  // namespace dg
