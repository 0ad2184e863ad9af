// The level scene's gameplay canvas as the ride and the navigator see it: the navigator's
// canvas 6, its panels in the order the results expect, and the riding screen on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RidingScreenFixture.h"
#include "frontend/CanvasUI_Controller.h"
#include "frontend/UIManager.h"
#include "platform/core/Scene.h"
#include "pvp/PositionManager.h"

namespace dg {
namespace {

using testing::RidingScreenFixture;

// Two tests share this empty fixture and reach the canvas through UIManager::Instance, at index 6
// of its canvas scripts. The first reads the wiring straight after loading, with no step of its
// own in between. The second rides a few frames, then switches panels by name, first through the
// manager and then on the canvas itself. It picks panels by position, 0 for Pause_Panel and 1 for
// GamePlay_Panel, so it relies on the order the first test pins down.
class GameplayCanvasScene : public RidingScreenFixture {};

TEST_F(GameplayCanvasScene, TheNavigatorHoldsTheGameplayCanvasWithItsPanels) {
  ASSERT_TRUE(load(2, 1, false));
  ASSERT_TRUE(UIManager::Instance);
  const UIManager& ui = *UIManager::Instance;
  const CanvasUI_Controller* canvas = ui.CanvasReferences.CanvasUI_Controller_Script[6].get();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->object().name(), "GamePlay_Canvas");
  EXPECT_EQ(ui.CanvasName, "GamePlay_Canvas");
  std::vector<std::string> panels;
  for (const auto& p : canvas->PanelUIReferencer_OBJ.Panels_Objects) panels.push_back(p->name());
  // Comparing whole vectors fails on a missing, extra or swapped panel alike.
  EXPECT_EQ(panels, (std::vector<std::string>{"Pause_Panel", "GamePlay_Panel", "GameOver_Panel",
                                              "LevelComplete_Panel", "LevelFailed_Panel"}));
  EXPECT_TRUE(canvas->shown());
  EXPECT_EQ(ui.GameplayUi.get(), canvas->PanelUIReferencer_OBJ.Panels_Objects[1].get());
  EXPECT_FALSE(ui.Skyboxes.empty());
  EXPECT_TRUE(ui.coinSound);
  EXPECT_TRUE(ui.MudSplash);
}

TEST_F(GameplayCanvasScene, ThePanelCommandsOfTheRideSwitchTheRidingScreenAndItKeepsToThem) {
  ASSERT_TRUE(load(2, 1, true));
  step(5);
  CanvasUI_Controller& canvas =
      *UIManager::Instance->CanvasReferences.CanvasUI_Controller_Script[6];
  const auto& panels = canvas.PanelUIReferencer_OBJ.Panels_Objects;
  EXPECT_TRUE(panels[1]->activeInHierarchy()) << "riding after GO";
  UIManager::Instance->SpecialComandment_Func("Pause_Panel");
  // These frames give the riding screen a chance to switch itself back on, which is what the next
  // checks rule out.
  step(3);
  EXPECT_TRUE(panels[0]->activeInHierarchy());
  // activeSelf reads the panel's own flag, so a hidden parent cannot make this pass.
  EXPECT_FALSE(panels[1]->activeSelf()) << "the riding screen keeps out of a paused ride";
  canvas.SpecialComandmentRev_Func("GamePlay_Panel");
  EXPECT_TRUE(panels[1]->activeInHierarchy());
  EXPECT_FALSE(panels[0]->activeSelf());
}

}  // namespace
}  // namespace dg
