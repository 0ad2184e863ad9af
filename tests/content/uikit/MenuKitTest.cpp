/*
 * Builds single pieces of the menu kit in a test scene and checks how they act on sound, stored
 * volumes, highlights and the physics step. Each test calls a kit builder, lets simulated time
 * pass where the new parts need it, then reads their public fields, the audio system or the
 * key-value store. The pieces share the profile that the fixture starts, so a volume set through
 * one of them can be observed through another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/uikit/MenuMotion.h"
#include "content/uikit/QualityWatch.h"
#include "content/uikit/SceneSound.h"
#include "content/uikit/VolumeSliders.h"
#include "frontend/QualitySettingsAdjusterScript.h"
#include "frontend/SelectedSelecter_Script.h"
#include "frontend/SoundManager.h"
#include "frontend/TweenSoundEffects.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

class MenuKit : public testing::GameFixture {
 protected:
  // Started in the constructor so that the profile is there before a test body runs; the tests
  // reach it through PlayerPrefsManager_Script::_Instance without creating it themselves.
  MenuKit() { startProfile(); }

  // A settings panel with its sliders and close button, as the menus build it.
  SoundManager& settingsScene(Button*& close, VolumeSliders& sliders) {
    // The sound manager and the close button are made before the sliders because
    // buildVolumeSliders ties the sliders to both. The scene owns all of them; the caller only
    // gets handles, and a second call overwrites the ones from the first.
    SoundManager& sound = buildSoundManager(scene(), SoundManager::kMainMenu);
    UiBuilder ui(scene());
    SceneObject& canvas = ui.canvas("Misc_Canvas");
    close = &ui.button(canvas.node(), "CLOSE", Place::at({1, 1}, {-20, -20}, {200, 90}));
    sliders = buildVolumeSliders(ui, canvas.node(), Place::centred({900, 240}), sound, *close);
    return sound;
  }
};

TEST_F(MenuKit, TheScenesSoundManagerPlaysTheGamesMusicSilentWithoutASoundDevice) {
  SoundManager& sound = buildSoundManager(scene(), SoundManager::kGamePlay);
  runFor(0.3f);
  ASSERT_TRUE(sound.MusicSource->isPlaying());
  EXPECT_TRUE(sound.MusicSource->loop);
  EXPECT_FALSE(sound.MusicSource->followsEffectsVolume);
  EXPECT_GE(sound.MusicSource->clip->length(), 60.0f);
  // Compared by name against the menu theme, so whichever riding track was picked passes.
  EXPECT_NE(sound.MusicSource->clip->name, sound.MainMenuCLip->name()) << "a riding track";
  EXPECT_EQ(sound.GamePlayBGSounds.size(), 3u);
  EXPECT_EQ(sound.ButtonClick->clip->name, "Click");
}

TEST_F(MenuKit, TheVolumeSlidersActAtOnceAreStoredByTheCloseButtonAndComeBackNextTime) {
  Button* close = nullptr;
  VolumeSliders sliders;
  SoundManager& sound = settingsScene(close, sliders);
  runFor(0.3f);
  EXPECT_FLOAT_EQ(sliders.music->value(), 1.0f);
  sliders.music->setValue(0.4f);  // the player drags
  sliders.sound->setValue(0.7f);
  // No frame runs between setValue and these checks, so the sliders have to pass their values on
  // within the call itself.
  EXPECT_FLOAT_EQ(sound.MusicSource->volume, 0.4f);
  EXPECT_FLOAT_EQ(scene().system<AudioSystem>().effectsVolume(), 0.7f);
  close->click();
  EXPECT_FLOAT_EQ(engine().store().getFloat(Constants::MusicValueKey), 0.4f);
  EXPECT_FLOAT_EQ(engine().store().getFloat(Constants::SoundValueKey), 0.7f);

  // Clears away the old panel and sound manager but spares the object with the profile, as a
  // change of scene would. Values found afterwards cannot come from the old sliders. The close
  // pointer is stale from here until settingsScene sets it again.
  for (SceneObject* o : scene().rootObjects()) {
    if (!o->getComponent<PlayerPrefsManager_Script>()) o->destroy();
  }
  // One frame for the destroyed objects to go before a second sound manager is built.
  step();
  VolumeSliders again;
  settingsScene(close, again);
  runFor(0.3f);
  EXPECT_FLOAT_EQ(again.music->value(), 0.4f);
  EXPECT_FLOAT_EQ(again.sound->value(), 0.7f);
}

TEST_F(MenuKit, HighlightButtonsChooseTheirOwnAndAWhooshPlaysAtTheEffectsVolume) {
  UiBuilder ui(scene());
  SceneObject& canvas = ui.canvas("ModeSelection_Canvas");
  std::vector<Ref<SceneObject>> glows;
  std::vector<Button*> buttons;
  for (int i = 0; i < 3; ++i) {
    buttons.push_back(&ui.button(canvas.node(), "MODE", Place::centred({200, 100})));
    glows.push_back(ui.panel(canvas.node(), "Glow", Place::centred({220, 120})).object());
  }
  // Glows and buttons are paired by index: clicking buttons[2] must light glows[2].
  SelectedSelecter_Script& group = highlightGroup(canvas, glows, buttons);
  buttons[2]->click();
  EXPECT_FALSE(glows[0]->activeSelf());
  EXPECT_TRUE(glows[2]->activeSelf());
  EXPECT_TRUE(group.CheckEnable);

  // Two different volumes, so that a whoosh using the music volume by mistake would show 1.0
  // instead of 0.5.
  PlayerPrefsManager_Script::_Instance->SetSound_Func(1.0f, 0.5f);
  TweenSoundEffects& whoosh = whooshOnClick(*buttons[1]);
  step();
  buttons[1]->click();
  EXPECT_TRUE(whoosh.EffectSource->isPlaying());
  EXPECT_FLOAT_EQ(whoosh.EffectSource->volume, 0.5f);
}

TEST_F(MenuKit, TheRidingScenesQualityWatchKeepsTheGamesPhysicsStep) {
  // Starts from a wrong step on purpose: the 0.02 read below (1 / 0.02 = 50 steps a second) can
  // then only have been set by the quality watch.
  engine().time().setFixedDeltaTime(0.01f);
  QualitySettingsAdjusterScript& watch = buildQualityWatch(scene());
  step();
  EXPECT_FLOAT_EQ(engine().time().fixedDeltaTime(), 0.02f) << "the rides are tuned at 50 a second";
  EXPECT_EQ(watch.thisSceneType, QualitySettingsAdjusterScript::SceneType::Gameplay);
}

}  // namespace
}  // namespace dg
