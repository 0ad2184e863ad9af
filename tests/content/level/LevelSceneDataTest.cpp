#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "content/data/DataDirectory.h"
#include "content/level/LevelScene.h"
#include "levelrun/CheckPointActivator.h"
#include "levelrun/GameComplete_Script.h"
#include "levelrun/GameManager.h"
#include "levelrun/LevelManager_Script.h"
#include "levelrun/StartFinishScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/KeyValueStore.h"
#include "pvp/AIMovementScript.h"
#include "pvp/PositionManager.h"
#include "riding/BikeControl.h"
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
  Constants::Current_Level = 2;  // on track 2
  ASSERT_TRUE(loadLevelScene());
  const GameManager& gm = *GameManager::Instance;
  const Environment_Class& track = gm.EnvironmentClass_OBJ[1];
  ASSERT_TRUE(track.EnvironmentLevel_OBJ);
  EXPECT_FALSE(track.Waypoints.empty());
  EXPECT_GE(track.StartPos.size(), 10u);
  EXPECT_TRUE(gm.minimap_Target[1]);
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
  // Each computer rider on a step wears a suit of its own, not the player's.
  std::set<const Texture*> suits;
  for (size_t step = 0; step < podium.Ai.size(); ++step) {
    if (!podium.Ai[step]->activeSelf()) continue;
    const MaterialPtr& suit = podium.AiSuits.at(step);
    bool worn = false;
    for (const MeshRenderer* part : podium.Ai[step]->getComponentsInChildren<MeshRenderer>())
      worn |= part->material == suit;
    EXPECT_TRUE(worn) << "step " << step;
    suits.insert(suit->mainTexture.get());
  }
  EXPECT_EQ(suits.size(), static_cast<size_t>(riders)) << "one suit per computer rider";
  for (const Ref<SceneObject>& figure : podium.player) {
    for (const MeshRenderer* part : figure->getComponentsInChildren<MeshRenderer>(true))
      EXPECT_EQ(suits.count(part->material->mainTexture.get()), 0u) << "not the player's";
  }
}

// A scene holds the scenery of its rides only: a race scene has its track and neither the
// other tracks nor the stunt arena, until a ride in it needs one; a stunt scene has the arena.
TEST_F(LevelSceneData, OnlyTheSceneryOfItsRidesIsBuilt) {
  engine().store().setInt(Constants::FirstDayKey, 1);  // past the first day's introduction
  Constants::Current_Level = 2;                        // track 2
  ASSERT_TRUE(loadLevelScene());
  GameManager& gm = *GameManager::Instance;
  ASSERT_EQ(gm.EnvironmentClass_OBJ.size(), 3u);
  EXPECT_FALSE(gm.EnvironmentClass_OBJ[0].EnvironmentLevel_OBJ);
  EXPECT_TRUE(gm.EnvironmentClass_OBJ[1].EnvironmentLevel_OBJ);
  EXPECT_FALSE(gm.EnvironmentClass_OBJ[2].EnvironmentLevel_OBJ);
  EXPECT_FALSE(gm.StuntModeEnvironment);
  for (const SceneObject* root : scene().rootObjects())
    EXPECT_NE(root->name().rfind("Track1_", 0), 0u) << "no other track in the scene";
  runFor(1.0f);
  ASSERT_TRUE(gm.EnvironmentClass_OBJ[1].EnvironmentLevel_OBJ->activeSelf());

  // The next ride, on track 3, in the same scene.
  gm.StopGame();
  Constants::Current_Level = 3;
  gm.LevelManager->DirectBtnSelect = true;
  gm.LevelManager->SetCurrentLevel();
  gm.SetupGame_Func();
  const Environment_Class& third = gm.EnvironmentClass_OBJ[2];
  ASSERT_TRUE(third.EnvironmentLevel_OBJ) << "built when the set-up asked for it";
  EXPECT_TRUE(third.EnvironmentLevel_OBJ->activeSelf());
  EXPECT_FALSE(gm.EnvironmentClass_OBJ[1].EnvironmentLevel_OBJ->activeSelf());
  const Node* finish = third.EnvironmentLevel_OBJ->node().find("StartFinish");
  ASSERT_NE(finish, nullptr);
  EXPECT_NE(finish->object().getComponent<StartFinishScript>(), nullptr) << "with its behaviours";
  // Tracks share their weather pictures; each has materials of its own, so tinting one
  // track's road leaves the others alone.
  const Environment_Class& second = gm.EnvironmentClass_OBJ[1];
  EXPECT_EQ(second.SnowRoad_Tex, third.SnowRoad_Tex);
  EXPECT_NE(second.EnvironmentRoad_Mat, third.EnvironmentRoad_Mat);
  EXPECT_NE(second.EnvironmentGround_Mat, third.EnvironmentGround_Mat);
  EXPECT_TRUE(gm.minimap_Target[2]);
}

// The first day's ride opens with track 1's introduction whatever its track, so the scene
// holds track 1 as well.
TEST_F(LevelSceneData, TheFirstDaysSceneHoldsTrackOneForItsIntroduction) {
  Constants::Current_Level = 2;  // track 2
  ASSERT_TRUE(loadLevelScene());
  const GameManager& gm = *GameManager::Instance;
  EXPECT_TRUE(gm.EnvironmentClass_OBJ[0].EnvironmentLevel_OBJ);
  EXPECT_TRUE(gm.EnvironmentClass_OBJ[1].EnvironmentLevel_OBJ);
  EXPECT_FALSE(gm.EnvironmentClass_OBJ[2].EnvironmentLevel_OBJ);
}

TEST_F(LevelSceneData, AStuntSceneHoldsTheArenaAndNoTrack) {
  Constants::Current_Mode = 4;
  Constants::Current_Level = 1;
  ASSERT_TRUE(loadLevelScene());
  const GameManager& gm = *GameManager::Instance;
  for (const Environment_Class& track : gm.EnvironmentClass_OBJ)
    EXPECT_FALSE(track.EnvironmentLevel_OBJ);
  ASSERT_TRUE(gm.StuntModeEnvironment);
  EXPECT_EQ(gm.StuntLevels.size(), 10u);
  EXPECT_EQ(gm.StuntCheckPoints.size(), 10u);
  EXPECT_NE(gm.StuntFinishPoints[0]->getComponent<StartFinishScript>(), nullptr);
  const Node& checkpoints = gm.StuntCheckPoints[0]->node();
  ASSERT_GT(checkpoints.childCount(), 1);
  EXPECT_EQ(checkpoints.child(0).object().getComponent<CheckPointActivator>()->nextwaypoint.get(),
            &checkpoints.child(1).object());
}

// The wheels throw the ground's own colour: snow on a snow level, dirt on a green one.
TEST_F(LevelSceneData, TheWheelsThrowTheWeathersGround) {
  const auto groundDust = [](const GameManager& gm) {
    const BikeControl& bike = *gm.Player_Bikes_OBJ[0].BikeControllerScript_REF;
    for (const BikeControl::HitGround& surface : bike.bikeSetting.hitGround) {
      if (surface.tag == Constants::GroundTag) return surface.brakeColor;
    }
    return Color::black();
  };
  Constants::Current_Level = 3;  // snow
  ASSERT_TRUE(loadLevelScene());
  runFor(1.0f);
  const Color snow = groundDust(*GameManager::Instance);
  EXPECT_GT(snow.r + snow.g + snow.b, 2.7f) << "white spray";
  Constants::Current_Level = 1;  // green
  ASSERT_TRUE(loadLevelScene());
  runFor(1.0f);
  const Color dirt = groundDust(*GameManager::Instance);
  EXPECT_LT(dirt.r + dirt.g + dirt.b, 1.8f) << "brown dirt";
  EXPECT_GT(dirt.r, dirt.b);
}

// The sky is of the ride's weather, also when the next ride is set up in the same scene in
// another weather.
TEST_F(LevelSceneData, TheSkyFollowsTheRidesWeather) {
  const auto skyName = [this] {
    const MaterialPtr& sky = scene().system<RenderSettings>().skybox;
    return sky ? sky->name : std::string("none");
  };
  Constants::Current_Level = 2;  // desert
  ASSERT_TRUE(loadLevelScene());
  runFor(1.0f);
  EXPECT_EQ(skyName().rfind("SkyDesert", 0), 0u) << skyName();

  GameManager& gm = *GameManager::Instance;
  gm.StopGame();
  Constants::Current_Level = 3;  // snow
  gm.LevelManager->DirectBtnSelect = true;
  gm.LevelManager->SetCurrentLevel();
  gm.SetupGame_Func();
  runFor(0.1f);
  EXPECT_EQ(skyName().rfind("SkySnow", 0), 0u) << skyName();
  for (const MaterialPtr& sky : gm.Skyboxes) EXPECT_EQ(sky->name.rfind("SkySnow", 0), 0u);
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
