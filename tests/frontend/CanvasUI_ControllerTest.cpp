// A canvas's panels and the level-complete detail, its slides, and the screen record's
// restoring of the current bike and rider.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "frontend/CanvasUI_Controller.h"
#include "frontend/RecordingRun.h"
#include "frontend/SceneManager_Script.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "state/Constants.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

// A canvas with its four panels and the detail under a single Screen child, next to a recording
// run whose finishing place a test sets directly.
class GameplayCanvas : public testing::GameFixture {
 protected:
  void SetUp() override {
    // The scope lasts to the end of SetUp(), so the canvas gets its panels and detail within the
    // same construction of the scene.
    Scene::ConstructionScope scope(scene());
    SceneObject& object = scene().createObject("GamePlay_Canvas");
    SceneObject& screen = scene().createObject("Screen", &object.node());
    canvas = object.addComponent<CanvasUI_Controller>();
    for (const char* name :
         {"Pause_Panel", "GamePlay_Panel", "GameOver_Panel", "LevelComplete_Panel"}) {
      canvas->PanelUIReferencer_OBJ.Panels_Objects.push_back(
          scene().createObject(name, &screen.node()));
    }
    canvas->LevelCompDetail = scene().createObject("Detail", &screen.node());
    canvas->LevelCompDetail->setActive(false);
    ride = scene().createObject("Run").addComponent<testing::RecordingRun>();
  }
  // Lists the panels in the order SetUp() adds them: pause, gameplay, game over, level complete.
  std::vector<bool> panelsShown() const {
    std::vector<bool> shown;
    for (const auto& p : canvas->PanelUIReferencer_OBJ.Panels_Objects)
      shown.push_back(p->activeSelf());
    return shown;
  }
  bool detailShown() const { return canvas->LevelCompDetail->activeSelf(); }

  Ref<CanvasUI_Controller> canvas;
  Ref<testing::RecordingRun> ride;
};

TEST_F(GameplayCanvas, ExactlyTheNamedPanelShowsAndAnUnknownNameHidesThemAll) {
  canvas->SpecialComandmentRev_Func("GameOver_Panel");
  EXPECT_EQ(panelsShown(), (std::vector<bool>{false, false, true, false}));
  // "Pause" is only the beginning of "Pause_Panel". Names have to match whole, and a name without
  // a match also hides the panel shown before.
  canvas->SpecialComandmentRev_Func("Pause");
  EXPECT_EQ(panelsShown(), (std::vector<bool>{false, false, false, false}));
}

// Places 1 to 3 and a run without a place leave the detail hidden; 4 and higher show it.
TEST_F(GameplayCanvas, TheLevelCompleteDetailShowsASecondLaterFromFourthPlaceOn) {
  struct Case {
    std::optional<int> place;
    bool shownAfter;
  };
  for (const Case& c :
       {Case{1, false}, Case{3, false}, Case{4, true}, Case{7, true}, Case{std::nullopt, false}}) {
    SCOPED_TRACE(c.place ? *c.place : 0);
    canvas->LevelCompDetail->setActive(true);  // left over from an earlier ride
    ride->place = c.place;
    canvas->SpecialComandmentRev_Func("LevelComplete_Panel");
    // The command hides the detail at once, even when it was on. The place decides only after the
    // delay, which the two runs enclose: still hidden at 0.95 s, settled at 1.05 s.
    EXPECT_FALSE(detailShown());
    runFor(0.95f);
    EXPECT_FALSE(detailShown());
    runFor(0.1f);
    EXPECT_EQ(detailShown(), c.shownAfter);
  }
}

// Panel_Animator_PosReset() brings the screen in from StartPos to StopPos; Panel_Animator_PosSet()
// takes it back to StartPos and then hides it.
TEST_F(GameplayCanvas, TheSlidesMoveTheScreenBetweenTheirEndsAndTheSecondHidesIt) {
  canvas->StartPos = {0, -800, 0};
  canvas->StopPos = {0, 0, 0};
  // The slides move the canvas's first child, which is Screen here, so the panels below it travel
  // along.
  Node& screen = canvas->node().child(0);
  canvas->Panel_Animator_PosReset();
  runFor(0.1f);
  const float partWay = screen.localPosition().y;
  EXPECT_GT(partWay, -800.0f);
  EXPECT_LT(partWay, 0.0f);
  runFor(0.3f);
  // Compared exactly: the slide has to finish on the end position itself, not merely near it, and
  // AnimSpeed goes back to zero on arrival.
  EXPECT_EQ(screen.localPosition().y, 0.0f);
  EXPECT_EQ(canvas->AnimSpeed, 0.0f);
  EXPECT_TRUE(canvas->shown());
  canvas->Panel_Animator_PosSet();
  runFor(0.4f);
  EXPECT_EQ(screen.localPosition().y, -800.0f);
  EXPECT_FALSE(canvas->shown());
}

class ScreenRecord : public testing::GameFixture {};

TEST_F(ScreenRecord, OpeningTheMenuSceneRestoresTheStoredBikeAndRiderUnlessOnTrial) {
  engine().store().setInt(Constants::CurrentBikeKey, 3);
  engine().store().setInt(Constants::CurrentRiderKey, 1);
  for (bool trial : {false, true}) {
    SCOPED_TRACE(trial);
    // The values in memory differ from the stored ones, 4 against 3 and 0 against 1, so a restore
    // can be told from no restore.
    Constants::Current_Bike = 4;
    Constants::Current_Rider = 0;
    Constants::BikeSelectedViaVideo = trial;
    SceneManager_Script& record =
        scene().createObject("SceneManager").addComponent<SceneManager_Script>();
    // Starts from another value than MainMenu, so the later check shows that the record worked out
    // the scene itself.
    record.CurrentVirtualScene_OBJ = GameScenes_Virtual::Misc;
    // Restoring is delayed rather than done as the component starts: after 0.05 s the bike is
    // still 4, and by 0.15 s the stored values are in place unless a trial is on.
    runFor(0.05f);
    EXPECT_EQ(Constants::Current_Bike, 4);
    runFor(0.1f);
    EXPECT_EQ(record.CurrentVirtualScene_OBJ, GameScenes_Virtual::MainMenu);
    EXPECT_EQ(Constants::Current_Bike, trial ? 4 : 3);
    EXPECT_EQ(Constants::Current_Rider, trial ? 0 : 1);
  }
}

}  // namespace
}  // namespace dg
