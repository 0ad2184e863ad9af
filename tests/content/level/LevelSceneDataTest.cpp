#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "content/data/DataDirectory.h"
#include "content/level/LevelScene.h"
#include "levelrun/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "state/Constants.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

namespace fs = std::filesystem;

// Loads the level scene from a copy of the game's data with one edit to race.json.
class LevelSceneData : public testing::GameFixture {
 protected:
  void SetUp() override {
    original = fs::path(__FILE__).parent_path() / "../../../data";
    copy = fs::temp_directory_path() /
           ("dunegrit-data-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(copy);
    fs::copy(original, copy, fs::copy_options::recursive);
    setenv("DG_DATA_DIR", copy.c_str(), 1);
    startProfile();
    registerLevelScenes(engine().scenes());
    Constants::UINumber = 1;
    Constants::Current_Mode = 2;
  }
  void TearDown() override {
    unsetenv("DG_DATA_DIR");
    fs::remove_all(copy);
  }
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
