// The menu scene as the game builds it, with its sound and motion: the menu theme, the click
// on its buttons, the settings sliders bound to the sound manager and the wallet's live cash.

#include <gtest/gtest.h>

#include <string>

#include "content/SceneRegistry.h"
#include "frontend/ButtonClickSound.h"
#include "frontend/SoundManager.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

class MenuSceneSound : public testing::GameFixture {
 protected:
  // The order matters: the profile first, then the scene registry, then the load by name, which
  // can only find registered scenes. The time run at the end lets the menu settle before a test
  // looks at it.
  void SetUp() override {
    startProfile();
    registerGameScenes(engine().scenes());
    // A static value that outlasts a test, so it is pinned before the scene's name is looked up;
    // the name asserted below belongs to this setting.
    Constants::UINumber = 1;
    engine().scenes().loadScene(Constants::sceneName(Constants::MainMenuScene));
    ASSERT_EQ(engine().scenes().activeSceneName(), "Main Menu UI1");
    runFor(1.5f);
  }
  SceneObject& named(const std::string& name) {
    SceneObject* o = scene().find(name);
    EXPECT_TRUE(o) << name;
    return *o;
  }
};

TEST_F(MenuSceneSound, TheMenuPlaysItsThemeAndItsButtonsClick) {
  ASSERT_TRUE(SoundManager::instance);
  const AudioSource& music = *SoundManager::instance->MusicSource;
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.clip->name, "MainMenuTheme");
  EXPECT_TRUE(named("Play_Button").getComponent<ButtonClickSound>());
  // One click has two effects, the click sound and the move to the mode selection canvas, and both
  // are checked without a frame in between.
  named("Play_Button").getComponent<Button>()->click();
  EXPECT_TRUE(SoundManager::instance->ButtonClick->isPlaying());
  EXPECT_EQ(UIManager::Instance->CanvasName, "ModeSelection_Canvas");
}

TEST_F(MenuSceneSound, TheSettingsSlidersSetTheVolumesAndBackStoresThem) {
  UIManager::Instance->CanvasTransition_Func("Misc_Canvas");
  SoundManager& sound = *SoundManager::instance;
  ASSERT_TRUE(sound.MusicSlider);
  // Makes sure the manager is bound to the slider of the scene itself, so that setting it below
  // goes the way a player's drag would.
  EXPECT_EQ(sound.MusicSlider->object().name(), "MusicSlider");
  sound.MusicSlider->setValue(0.3f);
  sound.SoundSlider->setValue(0.45f);
  EXPECT_FLOAT_EQ(sound.MusicSource->volume, 0.3f);
  // Searched for beneath Misc_Canvas, since a search of the whole scene by name could return the
  // back button of another canvas.
  Button* back = nullptr;
  for (Button* b : scene().find("Misc_Canvas")->getComponentsInChildren<Button>())
    if (b->object().name() == "Back_Button") back = b;
  ASSERT_TRUE(back);
  back->click();
  EXPECT_FLOAT_EQ(engine().store().getFloat(Constants::MusicValueKey), 0.3f);
  EXPECT_FLOAT_EQ(engine().store().getFloat(Constants::SoundValueKey), 0.45f);
}

TEST_F(MenuSceneSound, TheWalletShowsNewCashWithinHalfASecond) {
  PlayerPrefsManager_Script::_Instance->SetPlayerCash_Func(2500);
  // Half a second plus 0.02 s of slack, so a wallet that refreshes twice a second has had its
  // turn.
  runFor(0.52f);
  bool shown = false;
  // The amount may be in any text under the wallet, but has to match exactly: "2500", without
  // separators or a currency sign.
  for (const Text* t : named("Wallet").getComponentsInChildren<Text>()) shown |= t->text == "2500";
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace dg
