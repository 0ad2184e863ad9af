#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "content/data/DataDirectory.h"
#include "content/level/LevelScene.h"
#include "levelrun/CheckPointActivator.h"
#include "levelrun/GameComplete_Script.h"
#include "levelrun/GameManager.h"
#include "levelrun/StartFinishScript.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "pvp/AIMovementScript.h"
#include "pvp/PositionManager.h"
#include "state/Constants.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace dg {
namespace {

namespace fs = std::filesystem;

// Loads the level scene from a copy of the game's data with one edit to race.json.
class LevelSceneData : public testing::GameFixture {
 protected:
  void SetUp() override {
    original = fs::path(__FILE__).parent_path() / "../../../data";
    copy = fs::path(scratch.path()) / "data";
    fs::copy(original, copy, fs::copy_options::recursive);
    setenv("DG_DATA_DIR", copy.c_str(), 1);
    startProfile();
    registerLevelScenes(engine().scenes());
    Constants::UINumber = 1;
    Constants::Current_Mode = 2;
  }
  void TearDown() override { unsetenv("DG_DATA_DIR"); }
  void editRaceLevels(const std::string& pattern, const std::string& replacement) {
    const fs::path file = copy / "levels" / "race.json";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    const std::string edited = std::regex_replace(text.str(), std::regex(pattern), replacement,
                                                  std::regex_constants::format_first_only);
    ASSERT_NE(edited, text.str()) << "the edit must change the file";
    std::ofstream(file) << edited;
  }
  bool loadLevelScene() {
    engine().scenes().loadScene("Levels Scene UI1");
    return engine().scenes().activeSceneName() == "Levels Scene UI1";
  }

  testing::TempDir scratch;
  fs::path original;
  fs::path copy;
};

TEST_F(LevelSceneData, TheGameDataBuildsBothInterfaceVariants) {
  EXPECT_TRUE(engine().scenes().hasScene("Levels Scene UI2"));
  ASSERT_TRUE(loadLevelScene());
  ASSERT_TRUE(GameManager::Instance);
  EXPECT_EQ(GameManager::Instance->EnvironmentClass_OBJ.size(), 3u);
  EXPECT_EQ(GameManager::Instance->Player_Bikes_OBJ.size(), 5u);
}

TEST_F(LevelSceneData, TheSceneHoldsTheRunsBehavioursOnTheContent) {
  ASSERT_TRUE(loadLevelScene());
  const GameManager& gm = *GameManager::Instance;
  EXPECT_EQ(gm.StuntLevels.size(), 10u);
  EXPECT_EQ(gm.StuntCheckPoints.size(), 10u);
  EXPECT_EQ(gm.StuntFinishPoints[0]->getComponent<StartFinishScript>() != nullptr, true);
  const Node& checkpoints = gm.StuntCheckPoints[0]->node();
  ASSERT_GT(checkpoints.childCount(), 1);
  EXPECT_EQ(checkpoints.child(0).object().getComponent<CheckPointActivator>()->nextwaypoint.get(),
            &checkpoints.child(1).object());
  for (const Environment_Class& track : gm.EnvironmentClass_OBJ) {
    EXPECT_FALSE(track.Waypoints.empty());
    EXPECT_GE(track.StartPos.size(), 10u);
  }
  EXPECT_GE(gm.AIBike_Parent->childCount(), 9) << "the hardest levels race nine";
  for (Node* bike : gm.AIBike_Parent->children()) {
    EXPECT_NE(bike->object().getComponent<AIMovementScript>(), nullptr);
  }
  ASSERT_TRUE(GameComplete_Script::instance);
  EXPECT_EQ(GameComplete_Script::instance->player.size(), 6u);
  EXPECT_EQ(GameComplete_Script::instance->Ai.size(), 3u);
  EXPECT_EQ(GameComplete_Script::instance->bike.size(), 5u);
}

// A finish of race level 1 soon after GO: 2.5 s of real time later the podium shows the bike,
// the player's figure on the step of the place (if in the first three) and the computer
// riders on the other steps.
TEST_F(LevelSceneData, AFinishShowsThePodium) {
  Constants::Current_Level = 1;
  ASSERT_TRUE(loadLevelScene());
  // The first ride opens with the track's introduction, then counts down.
  ASSERT_TRUE(driver().runUntil([] { return PositionManager::Instance->GameGo_Bool; }, 60.0f));
  runFor(1.0f);
  StartFinishScript::GameComplete_Event.invoke();
  StartFinishScript::GameComplete_Event.clear();
  runFor(3.0f);
  const GameComplete_Script& podium = *GameComplete_Script::instance;
  EXPECT_TRUE(podium.Podium->activeSelf());
  EXPECT_TRUE(podium.Camera_OBJ->activeSelf());
  const int place = PositionManager::Instance->FinalPosition;
  ASSERT_GE(place, 1);
  const bool onPodium = place <= 3;
  int riders = 0, figures = 0;
  for (const Ref<SceneObject>& ai : podium.Ai) riders += ai->activeSelf() ? 1 : 0;
  for (const Ref<SceneObject>& figure : podium.player) figures += figure->activeSelf() ? 1 : 0;
  EXPECT_EQ(riders, onPodium ? 2 : 3);
  EXPECT_EQ(figures, onPodium ? 1 : 0);
  if (onPodium) {
    EXPECT_TRUE(podium.player[static_cast<size_t>(2 * (place - 1))]->activeSelf());
  }
  EXPECT_TRUE(podium.bike[0]->activeSelf());
}

TEST_F(LevelSceneData, AMissingFieldRefusesTheSceneNamingFileAndField) {
  editRaceLevels(R"("TrackNo": 1, )", "");
  EXPECT_FALSE(loadLevelScene());
  EXPECT_TRUE(logged("race.json")) << "the error names the file";
  EXPECT_TRUE(logged("levels[0].TrackNo")) << "and the field";
}

TEST_F(LevelSceneData, ATrackThatDoesNotExistRefusesTheScene) {
  editRaceLevels(R"("TrackNo": 2)", R"("TrackNo": 7)");
  EXPECT_FALSE(loadLevelScene());
  EXPECT_TRUE(logged("levels[1].TrackNo"));
}

TEST_F(LevelSceneData, AModeWithoutLevelsRefusesTheScene) {
  Constants::Current_Mode = 5;
  EXPECT_FALSE(loadLevelScene());
  EXPECT_TRUE(logged("Current_Mode 5 has no level list"));
}

}  // namespace
}  // namespace dg
