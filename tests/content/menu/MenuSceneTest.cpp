// The menu scene as built from the game's data, headless, in both interface variants: its
// canvases and showroom, the opening, the keys and controller buttons of the menus, where the
// main menu's buttons lead, and the rides ridden from it.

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
#include "levelrun/LevelManager_Script.h"
#include "platform/core/Application.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "pvp/PositionManager.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

using Names = std::vector<std::string>;

// Every test runs once for each interface variant, the parameter being the value of
// Constants::UINumber. The helpers drive the engine as a player would and end each press in whole
// frames, so a test can check the result on the next line.
class MenuScene : public testing::GameFixture, public ::testing::WithParamInterface<int> {
 protected:
  // A returning player (the first ride done, unless firstDay) opens the menu scene.
  void open(bool firstDay = false) {
    // The scenes are registered before the load that asks for one by name, and the profile is
    // started before its first-ride mark is written to the store.
    registerGameScenes(engine().scenes());
    startProfile();
    if (!firstDay) engine().store().setInt(Constants::FirstDayKey, 1);
    // The variant is chosen before the load, so that the scene is opened with it.
    Constants::UINumber = GetParam();
    ASSERT_TRUE(engine().scenes().loadScene(Constants::sceneName(Constants::MainMenuScene)));
    // Variant one shows no canvas in the first frame and has the main menu up within about a
    // second; 1.1 s outlasts that, so both variants start their tests from the same state.
    runFor(1.1f);
  }
  UIManager& navigator() { return *UIManager::Instance; }
  std::string scene_name() { return engine().scenes().activeSceneName(); }
  SceneObject* find(const std::string& name) { return scene().find(name); }
  // A name that is not in the scene counts as not shown, so false covers both hidden and absent
  // objects. The whole chain of parents has to be active, not just the object itself.
  bool shown(const std::string& name) {
    SceneObject* o = find(name);
    return o && o->activeInHierarchy();
  }
  // Names come in the order of the navigator's table. Empty slots are passed over, as the gameplay
  // canvas has none to offer before the first ride.
  Names shownCanvases() {
    Names names;
    for (const auto& c : navigator().CanvasReferences.CanvasUI_Controller_Script) {
      if (c && c->shown()) names.push_back(c->object().name());
    }
    return names;
  }
  void press(const std::string& button) {
    // This keeps a missing button from being dereferenced below. A failed assertion leaves only
    // this helper, not the test that called it, hence the button's name in the message.
    ASSERT_TRUE(shown(button)) << button;
    find(button)->getComponent<Button>()->click();
    step();
  }
  // The key is down for one frame and up for the next, so a second call with the same key is a new
  // press and not one long hold. A call therefore costs two frames.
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
  // The selection is the one the keys and the controller move. It may be null when nothing is
  // chosen yet, so the name is read only from a selected button.
  std::string chosen() {
    const Button* b = scene().system<UiSystem>().events().selected();
    return b ? b->object().name() : "";
  }
  // From the main menu, the race level of this card, ridden here.
  void chooseRaceLevel(const std::string& card) {
    // The caller must stand on the main menu with the level already unlocked. In variant one a
    // card leads on by itself; in variant two it only marks the choice, and a play button beside
    // it confirms, once for the mode and once for the level.
    press("Play_Button");
    press("RaceMode_Card");
    if (GetParam() == 2) press("ModePlay_Button");
    ASSERT_EQ(navigator().CanvasName, "LevelSelection_Canvas");
    press(card);
    if (GetParam() == 2) press("LevelPlay_Button");
  }
  // Polls until the ride is released, for at most 60 s of game time, and returns false if that
  // never comes. The instance is tested first because the poll may begin before there is one.
  bool reachGo() {
    return driver().runUntil(
        [] { return PositionManager::Instance && PositionManager::Instance->GameGo_Bool; }, 60.0f);
  }
};

TEST_P(MenuScene, HoldsTheNavigatorsCanvasesAndTheLevelRunAsTheShowroom) {
  open();
  const auto& table = navigator().CanvasReferences.CanvasUI_Controller_Script;
  Names names;
  // An empty slot is kept as an empty name, so the comparison below checks each canvas's place in
  // the table as well as its presence.
  for (const auto& c : table) names.push_back(c ? c->object().name() : "");
  EXPECT_EQ(names, (Names{"MainMenu_Canvas", "Bikes_Canvas", "Riders_Canvas",
                          "ModeSelection_Canvas", "LevelSelection_Canvas", "Misc_Canvas", ""}))
      << "the gameplay canvas is built with the first ride";
  EXPECT_EQ(shownCanvases(), Names{"MainMenu_Canvas"});
  ASSERT_TRUE(GameManager::Instance);
  GameManager& run = *GameManager::Instance;
  EXPECT_TRUE(run.Menu);
  ASSERT_EQ(run.Player_Bikes_OBJ.size(), 5u);
  for (size_t b = 0; b < run.Player_Bikes_OBJ.size(); ++b) {
    // Of the five bikes only the first, index 0, stands in the showroom.
    EXPECT_EQ(run.Player_Bikes_OBJ[b].Player_Bike->activeInHierarchy(), b == 0) << b;
  }
  EXPECT_TRUE(shown("MainMenuLiveScene"));
  EXPECT_FALSE(logged("error:"));
}

TEST_P(MenuScene, OpensOnTheMainMenuAfterTheCameraStartsOrAtOnceInVariantTwo) {
  // The set-up of open() is repeated here without its 1.1 s run, which would hide the very first
  // frame that this test is about.
  registerGameScenes(engine().scenes());
  startProfile();
  Constants::UINumber = GetParam();
  engine().scenes().loadScene(Constants::sceneName(Constants::MainMenuScene));
  step();
  // After a single frame variant two already has its menu, while variant one still shows no canvas
  // at all; 1.05 s later the two agree.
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
    // The whole list is compared, so a canvas left showing beneath the new one fails as well.
    EXPECT_EQ(shownCanvases(), Names{canvas});
    press("Back_Button");
    EXPECT_EQ(shownCanvases(), Names{"MainMenu_Canvas"});
  }
  press("Exit_Button");
  EXPECT_TRUE(shown("Exit_Panel"));
  // The quit question takes the place of the main menu's buttons, so they can't be pressed behind
  // it.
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
  // Escape on the main menu opens the quit question, and a second Escape closes it again. The
  // choice rests on the No button meanwhile, so a Return at that point would not quit.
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
  // The card has only marked the mode here, so the choice must be moved to the play button. The
  // loop tries down and right in turn, at most eight presses, and stops on arrival, so the test
  // does not depend on the exact layout. If the button is never reached, the canvas check below
  // fails.
  if (GetParam() == 2) {
    for (int i = 0; i < 8 && chosen() != "ModePlay_Button"; ++i) {
      pad(i % 2 ? GamepadButton::DPadRight : GamepadButton::DPadDown);
    }
    pad(GamepadButton::South);
  }
  ASSERT_EQ(navigator().CanvasName, "LevelSelection_Canvas");
  EXPECT_EQ(chosen(), "Level1_Card");
  // B undoes one screen at a time: level selection, mode selection, main menu, then the quit
  // question.
  pad(GamepadButton::East);
  EXPECT_EQ(navigator().CanvasName, "ModeSelection_Canvas");
  pad(GamepadButton::East);
  EXPECT_EQ(navigator().CanvasName, "MainMenu_Canvas");
  pad(GamepadButton::East);
  EXPECT_TRUE(shown("Exit_Panel")) << "B on the main menu asks to quit";
}

// A level chosen on the menus is ridden in the menu scene on the gameplay canvas: the level's
// track, the bike lent from the showroom to the start, the ride's own light, its opening to
// GO; restart rides it again in place; home leads back to the main menu with the showroom, its
// bike and its light. A second ride from the menus opens as the first did.
TEST_P(MenuScene, ALevelCardRidesItInThisSceneAndHomeComesBackToTheMenus) {
  open();
  // A locked card takes no press, so the levels up to the third are unlocked before the menus are
  // used.
  PlayerPrefsManager_Script::_Instance->SetLevelsUnlocked_Func(3, ModeNumber::Race);
  GameManager& run = *GameManager::Instance;
  // The menu's sun is looked up before the ride starts and kept by reference, because a later
  // search by that name might meet the ride's own light.
  SceneObject& menuSun = *find("Sun");
  chooseRaceLevel("Level3_Card");
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::MainMenuScene));
  EXPECT_EQ(navigator().CanvasName, "GamePlay_Canvas");
  EXPECT_EQ(Constants::Current_Level, 3);
  EXPECT_EQ(run.LevelManager->CurrentLevel_OBJ.Level_Value, 3);
  EXPECT_FALSE(run.Menu);
  // TrackNo counts from 1 and the environment list from 0, so track 1 is element 0. The pointer is
  // asserted before the next check reads through it.
  const int track = run.LevelManager->CurrentLevel_OBJ.TrackNo;
  ASSERT_TRUE(run.EnvironmentClass_OBJ[static_cast<size_t>(track - 1)].EnvironmentLevel_OBJ);
  EXPECT_TRUE(
      run.EnvironmentClass_OBJ[static_cast<size_t>(track - 1)].EnvironmentLevel_OBJ->activeSelf());
  EXPECT_FALSE(shown("MainMenuLiveScene"));
  EXPECT_FALSE(menuSun.activeSelf()) << "the ride has the level scene's own sun";
  ASSERT_TRUE(reachGo()) << "the opening counts down to GO";
  const PlayerBikes_Class& bike = run.Player_Bikes_OBJ[0];
  EXPECT_TRUE(bike.Player_Bike->activeInHierarchy()) << "the bike rides outside the showroom";
  // With navigation left on, the arrow keys would move the choice among the buttons while they
  // also steer.
  EXPECT_FALSE(scene().system<UiSystem>().events().navigation) << "the arrows steer";

  press("PauseButton");
  press("RESTARTButton");
  EXPECT_EQ(navigator().CanvasName, "GamePlay_Canvas") << "the ride starts again in place";
  // GO must have been taken back by the restart. Were it still set, reachGo() below would return
  // at once on the old ride's flag and prove nothing.
  EXPECT_FALSE(PositionManager::Instance->GameGo_Bool);
  ASSERT_TRUE(reachGo()) << "a restart counts down to GO again";
  EXPECT_EQ(run.LevelManager->CurrentLevel_OBJ.Level_Value, 3);

  press("PauseButton");
  press("HOMEButton");
  EXPECT_EQ(navigator().CanvasName, "MainMenu_Canvas");
  EXPECT_TRUE(run.Menu);
  EXPECT_TRUE(shown("MainMenuLiveScene"));
  EXPECT_TRUE(menuSun.activeSelf());
  EXPECT_TRUE(scene().system<UiSystem>().events().navigation);
  // One more frame is run before the bike is looked at, then it must be active and within 0.01
  // units of the stage.
  step();
  EXPECT_TRUE(bike.Player_Bike->activeInHierarchy()) << "the bike is back on show";
  EXPECT_NEAR(
      distance(bike.PlayerBike_Transform->position(), find("Showroom_Stage")->node().position()),
      0.0f, 0.01f);

  // Another level than the first ride's shows that the level is set up afresh and not left over.
  chooseRaceLevel("Level2_Card");
  EXPECT_EQ(run.LevelManager->CurrentLevel_OBJ.Level_Value, 2);
  EXPECT_TRUE(reachGo()) << "a second ride from the menus opens too";
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::MainMenuScene));
  EXPECT_FALSE(logged("error:"));
}

// R restarts a ride of the menu scene in place, as its restart button does; in the menus it
// restarts nothing.
TEST_P(MenuScene, TheRKeyRestartsTheRideInPlaceAndNothingInTheMenus) {
  open();
  PlayerPrefsManager_Script::_Instance->SetLevelsUnlocked_Func(3, ModeNumber::Race);
  // The address is kept for comparison: a reload of the scene would build another manager, whereas
  // a restart in place leaves this one.
  GameManager& run = *GameManager::Instance;
  chooseRaceLevel("Level2_Card");
  ASSERT_TRUE(reachGo());
  key(Key::R);
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::MainMenuScene));
  ASSERT_EQ(GameManager::Instance.get(), &run) << "the scene was not loaded again";
  EXPECT_EQ(navigator().CanvasName, "GamePlay_Canvas");
  EXPECT_FALSE(PositionManager::Instance->GameGo_Bool) << "the ride counts down again";
  ASSERT_TRUE(reachGo());
  EXPECT_EQ(run.LevelManager->CurrentLevel_OBJ.Level_Value, 2);

  press("PauseButton");
  press("HOMEButton");
  // The key is pressed on the main menu, and a second is run after it so that a delayed reload or
  // ride would have time to show.
  key(Key::R);
  runFor(1.0f);
  EXPECT_EQ(GameManager::Instance.get(), &run) << "the scene was not loaded again";
  EXPECT_EQ(navigator().CanvasName, "MainMenu_Canvas");
  EXPECT_TRUE(run.Menu) << "no ride set up from the menus";
  EXPECT_FALSE(logged("error:"));
}

// The frame-rate watch comes with the first ride; it lowers the drawing resolution for a ride
// far too slow, but frames as slow in the menus after it are not held against the ride.
TEST_P(MenuScene, TheFrameRateWatchLowersTheViewForASlowRideButNotForTheMenus) {
  // The size is reported before the scene opens, so that full size is a known 1280 across.
  engine().application().reportScreenSize(1280, 720, false);
  open();
  PlayerPrefsManager_Script::_Instance->SetLevelsUnlocked_Func(3, ModeNumber::Race);
  const auto drawingWidth = [this] { return engine().application().drawingWidth(); };
  chooseRaceLevel("Level1_Card");
  // The first ride is run at the usual frame length, so the watch is already there when the slow
  // frames in the menus begin.
  ASSERT_TRUE(reachGo());
  press("PauseButton");
  press("HOMEButton");
  ASSERT_EQ(navigator().CanvasName, "MainMenu_Canvas");
  // A second driver over the same engine, with frames of 0.25 s, or four a second. Its 12 s in the
  // menus come to 48 slow frames.
  HeadlessDriver tooSlow(engine(), 0.25f);
  tooSlow.runFor(12.0f);
  EXPECT_EQ(drawingWidth(), 1280) << "the menus are drawn at full size";

  chooseRaceLevel("Level1_Card");
  // Seven seconds are 28 slow frames, counted from the start of the ride's opening. The width then
  // falls from 1280 to 1280 × 0.95 = 1216.
  tooSlow.runFor(7.0f);
  EXPECT_EQ(drawingWidth(), 1216) << "a ride too slow is drawn at 95 %";
}

// The mode chosen on the menus gives the ride its level list: a stunt course is set up on the
// stunt arena, its bike released at once.
TEST_P(MenuScene, AStuntLevelFromTheMenusRidesTheStuntArena) {
  open();
  PlayerPrefsManager_Script::_Instance->SetModeUnlocked_Func(ModeNumber::Stunt);
  press("Play_Button");
  press("StuntMode_Card");
  if (GetParam() == 2) press("ModePlay_Button");
  ASSERT_EQ(navigator().CanvasName, "LevelSelection_Canvas");
  press("Level1_Card");
  if (GetParam() == 2) press("LevelPlay_Button");
  GameManager& run = *GameManager::Instance;
  EXPECT_EQ(Constants::Current_Mode, ModeNumber::Stunt);
  EXPECT_EQ(navigator().CanvasName, "GamePlay_Canvas");
  ASSERT_TRUE(run.StuntModeEnvironment);
  EXPECT_TRUE(run.StuntModeEnvironment->activeSelf());
  // The length of the list shows that the mode's own levels have replaced those of the race.
  EXPECT_EQ(run.LevelManager->Level_OBJ.size(), 10u) << "the stunt levels";
  // A kinematic body is not moved by forces, so the bike can't ride until this is cleared. Two
  // seconds is the limit because a stunt has no countdown to wait for.
  EXPECT_TRUE(driver().runUntil(
      [&] { return !run.Player_Bikes_OBJ[0].RigidbodyPlayer_REF->isKinematic(); }, 2.0f))
      << "the stunt bike goes at once";
  EXPECT_FALSE(logged("error:"));
}

TEST_P(MenuScene, BeforeTheFirstRideLevelSelectionLeadsToThatRide) {
  open(true);
  press("Play_Button");
  press("RaceMode_Card");
  if (GetParam() == 2) press("ModePlay_Button");
  // Without the first-ride mark in the store, choosing the mode skips level selection and goes to
  // the loading scene, which takes its destination from SceneToLoad.
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::LoadingScene));
  EXPECT_EQ(Constants::SceneToLoad, "Levels Scene UI");
}

TEST_P(MenuScene, LockedModesAndLevelsTakeNoPress) {
  // Nothing is unlocked after opening, so the profile keeps its starting locks. Each click below
  // must leave the canvas as it was.
  open();
  press("Play_Button");
  find("KnockOutMode_Card")->getComponent<Button>()->click();
  step();
  EXPECT_EQ(navigator().CanvasName, "ModeSelection_Canvas") << "knockout is locked";
  press("RaceMode_Card");
  if (GetParam() == 2) press("ModePlay_Button");
  find("Level4_Card")->getComponent<Button>()->click();
  step();
  EXPECT_EQ(navigator().CanvasName, "LevelSelection_Canvas") << "level 4 is locked";
}

TEST_P(MenuScene, TheSplashLeadsToTheMenuAndTheLoadingSceneToTheSceneAsked) {
  registerGameScenes(engine().scenes());
  startProfile();
  Constants::UINumber = GetParam();
  ASSERT_TRUE(engine().scenes().loadScene(Constants::sceneName(Constants::SplashScene)));
  EXPECT_TRUE(shown("SplashStand")) << "the bike turns on the splash";
  // Variant two holds the splash for about ten seconds and variant one for a tenth. The scene is
  // checked 0.05 s before that time, then given up to a second to change.
  const float wait = GetParam() == 2 ? 10.1f : 0.1f;
  runFor(wait - 0.05f);
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::SplashScene));
  driver().runUntil([&] { return scene_name() != Constants::sceneName(Constants::SplashScene); },
                    1.0f);
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::MainMenuScene));

  // The destination and the mode are set by hand, as no menu has been through here to choose them.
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
  // The timer reads the local variable by reference, so adding to it moves the wall clock on
  // without running any frames.
  FreeModeTimmer::clock = [&now] { return now; };
  // The destructor puts the real clock back even when an assertion leaves the test early.
  // Otherwise later tests would call a lambda whose captured variable is gone.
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
  // The frames take two whole seconds off, 20:00 to 19:58, although the replaced clock stands
  // still: a card on show counts down with the game's own time.
  runFor(2.05f);
  EXPECT_EQ(countdown(), "19:58");
  pressFreeRide();
  EXPECT_EQ(navigator().CanvasName, "ModeSelection_Canvas") << "the card waits";
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::MainMenuScene));

  // Ten minutes pass on the clock and the scene is loaded anew. The card then shows 1200 − 600 =
  // 600 s; the two seconds counted in frames are not part of it.
  now += std::chrono::seconds(600);
  ASSERT_TRUE(engine().scenes().loadScene(Constants::sceneName(Constants::MainMenuScene)));
  runFor(1.1f);
  press("Play_Button");
  EXPECT_EQ(countdown(), "10:00") << "counted from the stored start";
  pressFreeRide();
  EXPECT_EQ(scene_name(), Constants::sceneName(Constants::MainMenuScene));

  // This makes 1201 s since the stored start, one past the wait. Leaving the mode screen and
  // returning shows the card again, and the end of the wait is then written to the store.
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
