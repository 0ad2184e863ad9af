// The navigator: one step of history, the canvas each name shows (or none), what the main
// menu, mode selection and level selection bring with them, panels of the current canvas,
// and what the scene's opening does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/CanvasUI_Controller.h"
#include "frontend/NavigationFixture.h"
#include "frontend/SceneManager_Script.h"
#include "frontend/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "state/Constants.h"

namespace dg {
namespace {

using Names = std::vector<std::string>;

// Nothing is built until a test calls open() or build(), so a test can first write stored values
// or Constants that the opening may read.
class UIManagerTest : public testing::NavigationFixture {
 protected:
  // Builds the scene and waits until the canvases have registered and the main menu shows.
  void open() {
    build();
    // The main menu appears one second after the scene starts, so 1.1 s passes that moment with a
    // small margin.
    runFor(1.1f);
  }
  // Applies the names in order through the same entry point, so "GoBack_Canvas" is passed like a
  // canvas name.
  void go(const std::vector<std::string>& steps) {
    for (const std::string& name : steps) navigator().CanvasTransition_Func(name);
  }
  // Back to the opening state: the main menu shown, no history.
  void reset() {
    // Both fields are written directly, because a transition would itself record a step of
    // history.
    navigator().CanvasName = "MainMenu_Canvas";
    navigator().PreviousCanvas.clear();
    // Hiding has to come first: MainMenuActivation only activates the main menu canvas, so a
    // canvas left by the previous case would still count as shown.
    UIManager::DeactivateAllCanvases.invoke();
    navigator().MainMenuActivation();
  }
};

// The steps start from the main menu with no history. An empty list in shown means that no canvas
// may be active.
struct HistoryCase {
  const char* why;
  std::vector<std::string> steps;
  std::string current, previous;
  Names shown;
};

TEST_F(UIManagerTest, OneStepOfHistoryDecidesTheCanvasShown) {
  // In the first row, going to Bikes_Canvas makes MainMenu_Canvas the previous one. Going back
  // makes it current but leaves it as previous too, so a second step back lands on it again. With
  // an empty history, going back makes the current name empty, which matches no canvas.
  const std::vector<HistoryCase> cases = {
      {"back from the garage",
       {"Bikes_Canvas", "GoBack_Canvas"},
       "MainMenu_Canvas",
       "MainMenu_Canvas",
       {"MainMenu_Canvas"}},
      {"a second step back stays",
       {"Bikes_Canvas", "GoBack_Canvas", "GoBack_Canvas"},
       "MainMenu_Canvas",
       "MainMenu_Canvas",
       {"MainMenu_Canvas"}},
      {"back with no history shows nothing", {"GoBack_Canvas"}, "", "", {}},
      {"forward twice remembers the middle one",
       {"ModeSelection_Canvas", "Misc_Canvas"},
       "Misc_Canvas",
       "ModeSelection_Canvas",
       {"Misc_Canvas"}},
      {"a name outside the table hides everything",
       {"Shop_Canvas"},
       "Shop_Canvas",
       "MainMenu_Canvas",
       {}},
  };
  open();
  for (const HistoryCase& c : cases) {
    SCOPED_TRACE(c.why);
    reset();
    go(c.steps);
    EXPECT_EQ(navigator().CanvasName, c.current);
    EXPECT_EQ(navigator().PreviousCanvas, c.previous);
    EXPECT_EQ(shownCanvases(), c.shown);
  }
}

TEST_F(UIManagerTest, EachCanvasNameShowsItsCanvasAndRecordsItsScreen) {
  // Without this value LevelSelection_Canvas gives way to the first ride shortcut and shows
  // nothing, so its row would fail.
  engine().store().setInt(Constants::FirstDayKey, 1);
  open();
  // MainMenu_Canvas comes last because it is already shown after the opening; here it is reached
  // from another canvas.
  const std::vector<std::pair<std::string, GameScenes_Virtual>> cases = {
      {"Bikes_Canvas", GameScenes_Virtual::BikeCustomization},
      {"Riders_Canvas", GameScenes_Virtual::RiderCustomization},
      {"ModeSelection_Canvas", GameScenes_Virtual::ModeSelection},
      {"LevelSelection_Canvas", GameScenes_Virtual::LevelSelection},
      {"Misc_Canvas", GameScenes_Virtual::Misc},
      {"GamePlay_Canvas", GameScenes_Virtual::GamePlay},
      {"MainMenu_Canvas", GameScenes_Virtual::MainMenu},
  };
  for (const auto& [name, screen] : cases) {
    SCOPED_TRACE(name);
    navigator().CanvasTransition_Func(name);
    EXPECT_EQ(shownCanvases(), Names{name});
    EXPECT_EQ(screens().CurrentVirtualScene_OBJ, screen);
    // The suffix is appended to the full name, so the first row looks for
    // "Bikes_CanvasCanvas_Opened_With_UI_0_".
    EXPECT_TRUE(logged("Analytics event: " + name + "Canvas_Opened_With_UI_0_"));
  }
}

TEST_F(UIManagerTest, TheMainMenuBringsTheShowroomAndTheCameraFlightAndOtherScreensStopThem) {
  open();
  Animator& flight = *camera().getComponent<Animator>();
  // Leaving the main menu first proves that the later return switches the showroom and the flight
  // on again, rather than finding them still on.
  navigator().CanvasTransition_Func("ModeSelection_Canvas");
  EXPECT_FALSE(showroom().activeSelf());
  EXPECT_FALSE(flight.enabled());
  EXPECT_FALSE(flight.getBool("Animate"));
  navigator().CanvasTransition_Func("Bikes_Canvas");
  EXPECT_TRUE(showroom().activeSelf()) << "the garage shows the bike too";
  navigator().CanvasTransition_Func("MainMenu_Canvas");
  EXPECT_TRUE(showroom().activeSelf());
  EXPECT_TRUE(flight.enabled());
  EXPECT_TRUE(flight.getBool("Animate"));
  EXPECT_TRUE(navigator().Skip_Button->activeSelf());
  navigator().SkipStartAnim();
  EXPECT_TRUE(flight.isInState("CameraFloatingAnimation"));
  navigator().CanvasTransition_Func("GamePlay_Canvas");
  EXPECT_FALSE(camera().activeSelf()) << "the ride's cameras take over";
}

TEST_F(UIManagerTest, ModeSelectionRestoresTheStoredModeAndShowsItsHighlightOnly) {
  struct Case {
    const char* why;
    int stored;  // 0: nothing stored
    int currentMode;
    // Entry 0 belongs to mode 1, so mode m is compared with entry m - 1.
    std::vector<bool> highlights;
  };
  // The rows share one scene and one store, so their order matters. Mode 5 has no highlight among
  // the four, and its row expects the one that mode 3 lit just before.
  const std::vector<Case> cases = {
      {"nothing stored: free ride", 0, 1, {true, false, false, false}},
      {"knockout stored", 3, 3, {false, false, true, false}},
      {"PVP stored: the highlights stay as they were", 5, 5, {false, false, true, false}},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A zero leaves the key unwritten, which tests a missing value and not a stored 0. That row
    // must run first, since nothing removes the key afterwards.
    if (c.stored) engine().store().setInt(Constants::ModeSelectionKey, c.stored);
    navigator().CanvasTransition_Func("ModeSelection_Canvas");
    EXPECT_EQ(Constants::Current_Mode, c.currentMode);
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(highlight(m).activeSelf(), c.highlights[m - 1]) << m;
  }
}

TEST_F(UIManagerTest, BeforeTheFirstRideLevelSelectionGivesWayToTheFirstRideShortcut) {
  open();
  int shortcuts = 0;
  navigator().FirstRideShortcut.add([&] { ++shortcuts; });
  navigator().CanvasTransition_Func("LevelSelection_Canvas");
  EXPECT_EQ(shownCanvases(), Names{});
  EXPECT_EQ(shortcuts, 1);
  // Written while the scene is running: the value is consulted at the transition, not just at the
  // opening.
  engine().store().setInt(Constants::FirstDayKey, 1);
  navigator().CanvasTransition_Func("LevelSelection_Canvas");
  EXPECT_EQ(shownCanvases(), Names{"LevelSelection_Canvas"});
  EXPECT_EQ(shortcuts, 1);
}

TEST_F(UIManagerTest, APanelCommandGoesToTheCurrentCanvasOnly) {
  open();
  navigator().CanvasTransition_Func("Misc_Canvas");
  navigator().SpecialComandment_Func("Second_Panel");
  const auto& misc = canvas(5).PanelUIReferencer_OBJ.Panels_Objects;
  EXPECT_FALSE(misc[0]->activeSelf());
  EXPECT_TRUE(misc[1]->activeSelf());
  EXPECT_TRUE(canvas(0).PanelUIReferencer_OBJ.Panels_Objects[0]->activeSelf());
  // A name that matches no panel still hides the panels of the current canvas.
  navigator().SpecialComandment_Func("No_Such_Panel");
  EXPECT_FALSE(misc[0]->activeSelf());
  EXPECT_FALSE(misc[1]->activeSelf());
  // Changing only the name leaves both Misc panels hidden from the step before, so First_Panel
  // would visibly switch one on if the command still reached them.
  navigator().CanvasName = "Shop_Canvas";
  navigator().SpecialComandment_Func("First_Panel");
  EXPECT_FALSE(misc[0]->activeSelf()) << "a current canvas outside the table takes no command";
}

class SceneOpening : public UIManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(SceneOpening, ShowsTheMainMenuAfterOneSecondExceptInVariantTwo) {
  // Set before build(), so that the scene already opens in the chosen variant.
  Constants::UINumber = GetParam();
  build();
  // The two waits, 0.9 s and then 1.1 s in total, enclose the one second delay from both sides.
  runFor(0.9f);
  EXPECT_EQ(shownCanvases(), Names{});
  runFor(0.2f);
  EXPECT_EQ(shownCanvases(), GetParam() == 2 ? Names{} : Names{"MainMenu_Canvas"});
  // The main menu is recorded as the current screen even in variant 2, where its canvas stays
  // hidden.
  EXPECT_EQ(screens().CurrentVirtualScene_OBJ, GameScenes_Virtual::MainMenu);
}

INSTANTIATE_TEST_SUITE_P(Variants, SceneOpening, ::testing::Values(1, 2));

TEST_F(UIManagerTest, TheCameraWithoutAnAnimatorIsReportedAndStaysStill) {
  build(false);
  runFor(0.3f);
  EXPECT_TRUE(logged("error: MenuCamDoes Not Have A Component Animator Attached To It."));
}

TEST_F(UIManagerTest, ANewNavigatorDropsTheCanvasesOfTheSceneBefore) {
  open();
  EXPECT_EQ(UIManager::DeactivateAllCanvases.size(), 7u);
  // The event is static and so shared by successive navigators. Adding a new one must empty it, or
  // it would go on calling canvases of the old scene.
  scene().createObject("NextMenuRoot").addComponent<UIManager>();
  EXPECT_TRUE(UIManager::DeactivateAllCanvases.empty());
}

TEST_F(UIManagerTest, MainMenuActivationCanBeScheduledAndCancelled) {
  open();
  navigator().CanvasTransition_Func("Misc_Canvas");
  navigator().SpecialReinvoking();
  // The activation is due about seven seconds after the call: not yet at 6.9 s, done at 7.1 s.
  runFor(6.9f);
  EXPECT_EQ(shownCanvases(), Names{"Misc_Canvas"});
  runFor(0.2f);
  EXPECT_EQ(shownCanvases(), (Names{"MainMenu_Canvas", "Misc_Canvas"}))
      << "only the main menu canvas is activated, nothing is hidden";
  // This transition hides the main menu again, so that the second round starts with Misc_Canvas
  // alone.
  navigator().CanvasTransition_Func("Misc_Canvas");
  navigator().SpecialReinvoking();
  runFor(3.0f);
  navigator().SpecialInvokeCancel();
  // Together with the 3 s before the cancel this makes 8 s, past the moment when the activation
  // would have come.
  runFor(5.0f);
  EXPECT_EQ(shownCanvases(), Names{"Misc_Canvas"});
}

}  // namespace
}  // namespace dg
