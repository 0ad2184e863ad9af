// The menu scene as built from the game's data, headless, in both interface variants: its
// canvases and showroom, the opening, the keys and controller buttons of the menus, where the
// main menu's buttons lead, and the ways into a ride.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "content/SceneRegistry.h"
#include "content/menu/ShowroomDisplay.h"
#include "freeride/FreeModeTimmer.h"
#include "frontend/CanvasUI_Controller.h"
#include "frontend/UIManager.h"
#include "levelrun/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

using Names = std::vector<std::string>;

class MenuScene : public testing::GameFixture, public ::testing::WithParamInterface<int> {
 protected:
  // A returning player (the first ride done, unless firstDay) opens the menu scene.
  void open(bool firstDay = false) {
    registerGameScenes(engine().scenes());
    startProfile();
    if (!firstDay) engine().store().setInt(Constants::FirstDayKey, 1);
    Constants::UINumber = GetParam();
    ASSERT_TRUE(engine().scenes().loadScene(Constants::sceneName(Constants::MainMenuScene)));
    runFor(1.1f);
  }
  UIManager& navigator() { return *UIManager::Instance; }
  std::string scene_name() { return engine().scenes().activeSceneName(); }
  SceneObject* find(const std::string& name) { return scene().find(name); }
  bool shown(const std::string& name) {
    SceneObject* o = find(name);
    return o && o->activeInHierarchy();
  }
  Names shownCanvases() {
    Names names;
    for (const auto& c : navigator().CanvasReferences.CanvasUI_Controller_Script) {
      if (c && c->shown()) names.push_back(c->object().name());
    }
    return names;
  }
  void press(const std::string& button) {
    ASSERT_TRUE(shown(button)) << button;
    find(button)->getComponent<Button>()->click();
    step();
  }
  void key(Key k) {
    engine().input().setKey(k, true);
    step();
    engine().input().setKey(k, false);
    step();
  }
  void pad(GamepadButton b) {
    engine().input().setGamepadButton(b, true);
    step();
    engine().input().setGamepadButton(b, false);
    step();
  }
  std::string chosen() {
    const Button* b = scene().system<UiSystem>().events().selected();
    return b ? b->object().name() : "";
  }
};

TEST_P(MenuScene, HoldsTheNavigatorsCanvasesAndTheLevelRunAsTheShowroom) {
  open();
  const auto& table = navigator().CanvasReferences.CanvasUI_Controller_Script;
  Names names;
  for (const auto& c : table) names.push_back(c ? c->object().name() : "");
  EXPECT_EQ(names, (Names{"MainMenu_Canvas", "Bikes_Canvas", "Riders_Canvas",
                          "ModeSelection_Canvas", "LevelSelection_Canvas", "Misc_Canvas", ""}))
      << "rides are ridden in the level scene, so the menu has no gameplay canvas";
  EXPECT_EQ(shownCanvases(), Names{"MainMenu_Canvas"});
  ASSERT_TRUE(GameManager::Instance);
  GameManager& run = *GameManager::Instance;
  EXPECT_TRUE(run.Menu);
  ASSERT_EQ(run.Player_Bikes_OBJ.size(), 5u);
  for (size_t b = 0; b < run.Player_Bikes_OBJ.size(); ++b) {
    EXPECT_EQ(run.Player_Bikes_OBJ[b].Player_Bike->activeInHierarchy(), b == 0) << b;
  }
  EXPECT_TRUE(shown("MainMenuLiveScene"));
  EXPECT_FALSE(logged("error:"));
}

TEST_P(MenuScene, OpensOnTheMainMenuAfterTheCameraStartsOrAtOnceInVariantTwo) {
  registerGameScenes(engine().scenes());
  startProfile();
  Constants::UINumber = GetParam();
  engine().scenes().loadScene(Constants::sceneName(Constants::MainMenuScene));
  step();
  EXPECT_EQ(shownCanvases(), GetParam() == 2 ? Names{"MainMenu_Canvas"} : Names{});
  runFor(1.05f);
  EXPECT_EQ(shownCanvases(), Names{"MainMenu_Canvas"});
}

TEST_P(MenuScene, EveryMainMenuButtonLeadsToItsScreenAndBackComesHome) {
  open();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Play_Button", "ModeSelection_Canvas"},
      {"Garage_Button", "Bikes_Canvas"},
      {"Rider_Button", "Riders_Canvas"},
      {"Settings_Button", "Misc_Canvas"}};
  for (const auto& [button, canvas] : cases) {
    SCOPED_TRACE(button);
    press(button);
    EXPECT_EQ(shownCanvases(), Names{canvas});
    press("Back_Button");
    EXPECT_EQ(shownCanvases(), Names{"MainMenu_Canvas"});
  }
  press("Exit_Button");
  EXPECT_TRUE(shown("Exit_Panel"));
  EXPECT_FALSE(shown("Play_Button"));
  press("ExitNo_Button");
  EXPECT_FALSE(shown("Exit_Panel"));
  press("RateUs_Button");
  EXPECT_EQ(engine().application().lastOpenedUrl(), Constants::ThisGameLink);
}

TEST_P(MenuScene, KeysMoveTheChoiceAndEscapeGoesBackOrAsksToQuit) {
  open();
  key(Key::DownArrow);
  EXPECT_EQ(chosen(), "Play_Button") << "the first key chooses the default";
  key(Key::Return);
  EXPECT_EQ(navigator().CanvasName, "ModeSelection_Canvas");
  EXPECT_EQ(chosen(), "RaceMode_Card") << "a screen opened from the keys starts on its default";
  key(Key::Escape);
  EXPECT_EQ(navigator().CanvasName, "MainMenu_Canvas");
  EXPECT_FALSE(shown("Exit_Panel")) << "escape away from the main menu only goes back";
  EXPECT_EQ(chosen(), "Play_Button");
  key(Key::Escape);
  EXPECT_TRUE(shown("Exit_Panel"));
  EXPECT_EQ(chosen(), "ExitNo_Button");
  key(Key::Escape);
  EXPECT_FALSE(shown("Exit_Panel"));
  EXPECT_TRUE(shown("Play_Button"));
}

TEST_P(MenuScene, TheControllerChoosesWithAAndGoesBackWithB) {
  open();
  pad(GamepadButton::DPadDown);
  EXPECT_EQ(chosen(), "Play_Button");
  pad(GamepadButton::South);
  ASSERT_EQ(navigator().CanvasName, "ModeSelection_Canvas");
  pad(GamepadButton::South);  // the race card
  if (GetParam() == 2) {
    for (int i = 0; i < 8 && chosen() != "ModePlay_Button"; ++i) {
      pad(i % 2 ? GamepadButton::DPadRight : GamepadButton::DPadDown);
    }
    pad(GamepadButton::South);
  }
  ASSERT_EQ(navigator().CanvasName, "LevelSelection_Canvas");
  EXPECT_EQ(chosen(), "Level1_Card");
  pad(GamepadButton::East);
  EXPECT_EQ(navigator().CanvasName, "ModeSelection_Canvas");
  pad(GamepadButton::East);
  EXPECT_EQ(navigator().CanvasName, "MainMenu_Canvas");
  pad(GamepadButton::East);
  EXPECT_TRUE(shown("Exit_Panel")) << "B on the main menu asks to quit";
}

TEST_P(MenuScene, ALevelCardLeadsThroughTheLoadingSceneToTheLevelScene) {
  open();
  PlayerPrefsManager_Script::_Instance->SetLevelsUnlocked_Func(3, ModeNumber::Race);
  press("Play_Button");
  press("RaceMode_Card");
  if (GetParam() == 2) press("ModePlay_Button");
  ASSERT_EQ(navigator().CanvasName, "LevelSelection_Canvas");
  press("Level3_Card");
  if (GetParam() == 2) press("LevelPlay_Button");
  EXPECT_EQ(Constants::Current_Mode, 2);
  EXPECT_EQ(Constants::Current_Level, 3);
  EXPECT_EQ(Constants::SceneToLoad, "Levels Scene UI");
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::LoadingScene));
  driver().runUntil([&] { return scene_name() == Constants::sceneName(Constants::GamePlayScene); },
                    10.0f);
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::GamePlayScene));
}

TEST_P(MenuScene, BeforeTheFirstRideLevelSelectionLeadsToThatRide) {
  open(true);
  press("Play_Button");
  press("RaceMode_Card");
  if (GetParam() == 2) press("ModePlay_Button");
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::LoadingScene));
  EXPECT_EQ(Constants::SceneToLoad, "Levels Scene UI");
}

TEST_P(MenuScene, LockedModesAndLevelsTakeNoPress) {
  open();
  press("Play_Button");
  find("KnockOutMode_Card")->getComponent<Button>()->click();
  step();
  EXPECT_EQ(navigator().CanvasName, "ModeSelection_Canvas") << "knockout is locked";
  press("RaceMode_Card");
  if (GetParam() == 2) press("ModePlay_Button");
  find("Level4_Card")->getComponent<Button>()->click();
  step();
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::MainMenuScene)) << "level 4 is locked";
}

TEST_P(MenuScene, TheSplashLeadsToTheMenuAndTheLoadingSceneToTheSceneAsked) {
  registerGameScenes(engine().scenes());
  startProfile();
  Constants::UINumber = GetParam();
  ASSERT_TRUE(engine().scenes().loadScene(Constants::sceneName(Constants::SplashScene)));
  EXPECT_TRUE(shown("SplashStand")) << "the bike turns on the splash";
  const float wait = GetParam() == 2 ? 10.1f : 0.1f;
  runFor(wait - 0.05f);
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::SplashScene));
  driver().runUntil([&] { return scene_name() != Constants::sceneName(Constants::SplashScene); },
                    1.0f);
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::MainMenuScene));

  Constants::SceneToLoad = Constants::GamePlayScene;
  Constants::Current_Mode = ModeNumber::Race;
  ASSERT_TRUE(engine().scenes().loadScene(Constants::sceneName(Constants::LoadingScene)));
  EXPECT_TRUE(shown("LoadingBarFG"));
  driver().runUntil([&] { return scene_name() == Constants::sceneName(Constants::GamePlayScene); },
                    5.0f);
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::GamePlayScene));
}

// The free-ride card waits 20 minutes from its first showing, its countdown on the card, a
// return to the menu counting on from the stored start; then it opens for good. The video
// lock is a lock of its own, opened here first.
TEST_P(MenuScene, TheFreeRideCardCountsDownItsWaitAndOpensAfterTwentyMinutes) {
  using Clock = FreeModeTimmer::Clock;
  Clock::time_point now{std::chrono::seconds(1'800'000'000)};
  FreeModeTimmer::clock = [&now] { return now; };
  struct RestoreClock {
    ~RestoreClock() { FreeModeTimmer::clock = Clock::now; }
  } restore;
  const auto countdown = [&] { return find("FreeRideTimer_Text")->getComponent<Text>()->text; };
  const auto pressFreeRide = [&] {
    find("FreeMode_Card")->getComponent<Button>()->click();
    step();
  };
  open();
  PlayerPrefsManager_Script::_Instance->SetModeUnlocked_Func(ModeNumber::FreeRide);
  press("Play_Button");
  EXPECT_TRUE(shown("FreeRideTimer_Lock"));
  EXPECT_EQ(countdown(), "20:00");
  runFor(2.05f);
  EXPECT_EQ(countdown(), "19:58");
  pressFreeRide();
  EXPECT_EQ(navigator().CanvasName, "ModeSelection_Canvas") << "the card waits";
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::MainMenuScene));

  now += std::chrono::seconds(600);
  ASSERT_TRUE(engine().scenes().loadScene(Constants::sceneName(Constants::MainMenuScene)));
  runFor(1.1f);
  press("Play_Button");
  EXPECT_EQ(countdown(), "10:00") << "counted from the stored start";
  pressFreeRide();
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::MainMenuScene));

  now += std::chrono::seconds(601);
  press("Back_Button");
  press("Play_Button");
  EXPECT_FALSE(shown("FreeRideTimer_Lock"));
  EXPECT_EQ(engine().store().getInt(Constants::TimeEndKey), 1);
  pressFreeRide();
  EXPECT_EQ(Constants::SceneToLoad, Constants::FreeModeScene);
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::LoadingScene));
}

INSTANTIATE_TEST_SUITE_P(Variants, MenuScene, ::testing::Values(1, 2));

}  // namespace
}  // namespace dg
