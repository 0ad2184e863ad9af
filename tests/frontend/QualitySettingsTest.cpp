/*
 * Checks how the quality script measures the frame rate, lowers the drawing size when the game
 * runs too slowly and restores stored sizes, and ends with a test of the tween sound's volume. The
 * quality tests start from a reported 1280 by 720 screen and create the script with make().
 * runAt() then imitates a slow or fast device by choosing the length of a frame, and drawing()
 * reads the size that results. Time, store and drawing size belong to the engine, so successive
 * runs within a test build on each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frontend/QualitySettingsAdjusterScript.h"
#include "frontend/TweenSoundEffects.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

class QualitySettings : public testing::GameFixture {
 protected:
  // Set before a test creates the script, because the sizes expected below are all worked out from
  // 1280 by 720.
  QualitySettings() { engine().application().reportScreenSize(1280, 720, false); }

  QualitySettingsAdjusterScript& make() {
    return scene().createObject("Quality").addComponent<QualitySettingsAdjusterScript>();
  }
  // Runs the game at this many frames a second for the given seconds of real time.
  void runAt(float framesPerSecond, float seconds) {
    // The frame length is the inverse of the rate: 50 frames a second gives steps of 0.02 s, and 4
    // gives 0.25 s.
    HeadlessDriver slow(engine(), 1.0f / framesPerSecond);
    slow.runFor(seconds);
  }
  std::pair<int, int> drawing() const {
    // engine() cannot be called on a const fixture, hence the cast; nothing is changed through it.
    const Application& app = const_cast<QualitySettings*>(this)->engine().application();
    return {app.drawingWidth(), app.drawingHeight()};
  }
};

TEST_F(QualitySettings, MeasuresTheRealFrameRateWhateverTheTimeScale) {
  QualitySettingsAdjusterScript& quality = make();
  // A little over a second, so that one whole measure is complete when the rate is read.
  runAt(50.0f, 1.1f);
  EXPECT_NEAR(quality.currentFrameRate, 50.0f, 0.5f);
  engine().time().setTimeScale(0.5f);
  // The measure under way still contains frames at the old rate. At two real seconds each, 4.5 s
  // leaves room for it to end and for a full one at 25 to follow.
  runAt(25.0f, 4.5f);  // a measure lasts a second of game time, two of real time
  EXPECT_NEAR(quality.currentFrameRate, 25.0f, 0.5f);
  engine().time().setTimeScale(0.0f);  // paused: nothing to measure, nothing divided by zero
  runAt(25.0f, 2.0f);
  EXPECT_NEAR(quality.currentFrameRate, 25.0f, 0.5f);
  EXPECT_FLOAT_EQ(engine().time().fixedDeltaTime(), 0.0334f) << "its scene's physics step";
}

TEST_F(QualitySettings, FiveSecondsBelowFiveFramesASecondLowerTheViewInFourStepsAndNoMore) {
  QualitySettingsAdjusterScript& quality = make();
  // Runs well past five seconds at the limit itself, so a comparison that counted 5 as too slow
  // would show up here.
  runAt(5.0f, 12.0f);
  EXPECT_EQ(quality.counter, 0) << "exactly five frames a second is slow, not too slow";
  EXPECT_EQ(drawing(), std::make_pair(1280, 720));

  // Each step takes a twentieth of the original size, 64 by 36: 1280 - 64 = 1216 and 720 - 36 =
  // 684. The fourth reaches 80 percent, 1024 by 576, and the fifth entry repeats it because the
  // lowering stops there.
  const std::vector<std::pair<int, int>> steps = {
      {1216, 684}, {1152, 648}, {1088, 612}, {1024, 576}, {1024, 576}};
  for (size_t i = 0; i < steps.size(); ++i) {
    runAt(4.0f, 5.0f);
    EXPECT_EQ(drawing(), steps[i]) << "after " << (i + 1) * 5 << " s too slow";
  }
  EXPECT_EQ(quality.counter, 4);
  EXPECT_EQ(engine().application().screenWidth(), 1280) << "the window keeps its size";
  EXPECT_FALSE(engine().application().fullScreen());
}

TEST_F(QualitySettings, RestoresStoredResolutionsAndRefusesOnesThatAreNoSize) {
  QualitySettingsAdjusterScript& quality = make();
  KeyValueStore& store = engine().store();
  // With no sizes in the store, both calls must leave the drawing size alone.
  quality.UseOptimalResolution();
  quality.UseOriginalResolution();
  EXPECT_EQ(drawing(), std::make_pair(1280, 720)) << "nothing stored, nothing changed";

  store.setInt(Constants::ScreenResolutionWidthKey, 960);
  store.setInt(Constants::ScreenResolutionHeightKey, 540);
  quality.UseOptimalResolution();
  EXPECT_EQ(drawing(), std::make_pair(960, 540));

  store.setInt(Constants::OriginalResolutionKey, 1);
  // A zero width makes the stored original unusable. The change must be refused as a whole,
  // keeping 960 by 540 and the stored keys.
  store.setInt(Constants::OriginalWidthKey, 0);
  store.setInt(Constants::OriginalHeightKey, 720);
  quality.QualityChange();
  EXPECT_TRUE(logged("OriginalResolutionWidth x OriginalResolutionHeight is not a screen size"));
  EXPECT_EQ(drawing(), std::make_pair(960, 540));
  EXPECT_TRUE(store.hasKey(Constants::ScreenResolutionWidthKey)) << "a bad profile loses nothing";

  store.setInt(Constants::OriginalWidthKey, 1280);
  store.setInt(Constants::ScreenResolutionCounterKey, 2);
  // The live counter and the stored one are given different non-zero values, so the checks below
  // show that both are cleared.
  quality.counter = 3;
  quality.QualityChange();
  EXPECT_EQ(drawing(), std::make_pair(1280, 720));
  EXPECT_FALSE(store.hasKey(Constants::ScreenResolutionWidthKey));
  EXPECT_FALSE(store.hasKey(Constants::ScreenResolutionCounterKey));
  EXPECT_EQ(quality.counter, 0);
}

TEST_F(QualitySettings, TheCornerBoxReadsTheRateTheStepAndBothSizes) {
  QualitySettingsAdjusterScript& quality = make();
  // Six seconds at 4 frames a second is enough for one lowering but not for a second at ten
  // seconds, so the box reads level 1 and 1216x684.
  runAt(4.0f, 6.0f);
  quality.ShowFpsInCorner();
  const Text* box = scene().find("FpsCorner")->getComponentInChildren<Text>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, "4 :  Level 1 : (1280x720) : 1216x684");
}

TEST_F(QualitySettings, ATweenSoundPlaysAtTheStoredEffectsVolume) {
  startProfile();
  SceneObject& swoosh = scene().createObject("Swoosh");
  AudioSource& source = swoosh.addComponent<AudioSource>();
  // 50 samples at 100 a second last half a second.
  source.clip = std::make_shared<AudioClip>(AudioClip{"Whoosh", 100, 1, std::vector<float>(50)});
  TweenSoundEffects& tween = swoosh.addComponent<TweenSoundEffects>();
  step();
  tween.PlayEffectSound();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.volume, 1.0f) << "full volume before the player sets one";
  // The two volumes differ so that the check shows which one is used: the second, 0.3, is the
  // effects volume.
  PlayerPrefsManager_Script::_Instance->SetSound_Func(0.8f, 0.3f);
  tween.PlayEffectSound();
  EXPECT_FLOAT_EQ(source.volume, 0.3f);
  EXPECT_FALSE(source.followsEffectsVolume) << "the setting is applied once, not twice";
}

}  // namespace
}  // namespace dg
