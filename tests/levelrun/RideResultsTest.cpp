// The results screen over a finished ride of the level test scene: the rules of a finished
// ride as they reach the profile and the panels, the result routine, the gem bonus, restart
// and next, and the pause.

#include <gtest/gtest.h>

#include <string>

#include "LevelRunFixture.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "levelrun/LevelManager_Script.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "pvp/AIMovementScript.h"
#include "pvp/PositionManager.h"
#include "services/AnalyticsInitialization.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {
namespace {

using testing::testLevel;

class RideResults : public testing::LevelRunFixture {
 protected:
  ~RideResults() override { AnalyticsInitialization::analyticsInitialized = false; }
  // Opens a race of one level, sets the final place and finishes the ride; the analytics
  // entry point is ready, so each event is echoed to the log.
  GamePlayUI_Controller& finish(int aiCount, int place, int mode = 2) {
    scene().createObject("Analytics").addComponent<AnalyticsInitialization>();
    AnalyticsInitialization::analyticsInitialized = true;
    openLevel(mode, 4,
              {testLevel(1, 1, 2, 1, 1), testLevel(2, 1, 2, 1, 1), testLevel(3, 1, 2, 1, 1),
               testLevel(4, 1, aiCount, 1, 1.0f), testLevel(5, 1, aiCount, 1, 1.0f)});
    runFor(5.0f);
    return finishAt(place);
  }
  GamePlayUI_Controller& finishAt(int place) {
    PositionManager::Instance->FinalPosition = place;
    GamePlayUI_Controller& results = *manager->GamePlayUI_Controller_Ref;
    results.GameCompleteCoroution_Starter();
    return results;
  }
  PlayerPrefsManager_Script& profile() { return *PlayerPrefsManager_Script::_Instance; }
  bool shown(const char* panel) {
    const SceneObject* p = scene().find(panel);
    return p && p->activeInHierarchy();
  }
  int starsShown(const GamePlayUI_Controller& results) {
    int n = 0;
    for (const Ref<SceneObject>& star : results.Stars_OBJ) n += star->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(RideResults, FifthOfSixWinsFiveHundredWithoutStarsAndLogsTheFailedEvent) {
  GamePlayUI_Controller& results = finish(5, 5);
  EXPECT_TRUE(results.GameWin_Bool);
  EXPECT_EQ(profile().GetPlayerCash_Func(), 500);
  EXPECT_EQ(results.Cash_Text->text, "500");
  EXPECT_EQ(profile().GetLevelsUnlocked_Func(2), 5);
  EXPECT_EQ(Constants::Current_Level, 5);
  EXPECT_EQ(starsShown(results), 0);
  runFor(20.0f);
  EXPECT_TRUE(results.resultsDone());
  EXPECT_TRUE(shown("LevelComplete_Panel"));
  EXPECT_TRUE(logged("Level_4_With_UI_0_Failed"));
}

TEST_F(RideResults, FirstPlacePaysTheFirstRewardWithThreeStarsAndRestartReplaysTheLevel) {
  GamePlayUI_Controller& results = finish(5, 1);
  EXPECT_EQ(profile().GetPlayerCash_Func(), 3000);
  EXPECT_EQ(starsShown(results), 3);
  EXPECT_EQ(results.BikePos_Texts[0]->text, "Player");
  runFor(20.0f);
  EXPECT_TRUE(logged("Level4_With_UI_0_Completed"));
  results.Restart_Func();
  EXPECT_EQ(Constants::Current_Level, 4);
  EXPECT_EQ(manager->LevelManager->CurrentLevel_OBJ.Level_Value, 4);
}

// With fewer than three riders only first place wins, and the win leaves Current_Level on
// the level played: restart replays it, next plays the one after.
TEST_F(RideResults, WithTwoRidersSecondPaysNothingAndAWinIsReplayedOrLeftByTheButtons) {
  finish(2, 2);
  EXPECT_FALSE(GamePlayUI_Controller::GameWon);
  EXPECT_EQ(profile().GetPlayerCash_Func(), 0);
  EXPECT_EQ(profile().GetLevelsUnlocked_Func(2), 1);
  runFor(3.0f);
  EXPECT_TRUE(shown("LevelFailed_Panel"));
  EXPECT_EQ(manager->GamePlayUI_Controller_Ref->FailedPosition_Text->text, "2");

  GamePlayUI_Controller& results = finishAt(1);
  EXPECT_EQ(profile().GetLevelsUnlocked_Func(2), 5);
  EXPECT_EQ(Constants::Current_Level, 4) << "a win against two riders does not move on";
  results.Restart_Func();
  EXPECT_EQ(Constants::Current_Level, 4) << "the restart replays the level just won";
  finishAt(1);
  results.Next_Func();
  EXPECT_EQ(Constants::Current_Level, 5) << "next plays the level after it";
  EXPECT_EQ(manager->LevelManager->CurrentLevel_OBJ.Level_Value, 5);
}

TEST_F(RideResults, TheFourthFinishedRideInOneSceneAddsFiveGemsWithItsNotice) {
  GamePlayUI_Controller& results = finish(5, 10);
  for (int ride = 1; ride <= 3; ++ride) {
    runFor(3.0f);
    EXPECT_EQ(results.freegems, ride);
    results.Restart_Func();
    runFor(5.0f);
    finishAt(10);
  }
  runFor(2.0f);
  EXPECT_EQ(profile().GetPlayerGems_Func(), 0);
  runFor(4.0f);
  EXPECT_EQ(profile().GetPlayerGems_Func(), 5);
  EXPECT_TRUE(results.freegemspanel->activeSelf());
  EXPECT_EQ(results.freegems, 0);
}

// The next button goes once the last level is reached: a number past 15 after a race or
// knockout win, past 10 for stunt, or no level after this one in the scene's list.
TEST_F(RideResults, TheNextButtonIsHiddenOnceTheLastLevelIsWon) {
  std::vector<LevelInfo_class> levels;
  for (int n = 1; n <= 20; ++n) levels.push_back(testLevel(n, 1, n >= 14 && n <= 15 ? 5 : 0, 1, 1));
  openLevel(2, 1, levels);
  runFor(5.0f);
  struct Case {
    int selectedMode, level;
    bool hidden;
  } cases[] = {{2, 14, false}, {2, 15, true}, {4, 9, false}, {4, 11, true}, {2, 20, true}};
  for (const Case& c : cases) {
    engine().store().setInt(Constants::ModeSelectionKey, c.selectedMode);
    Constants::Current_Level = c.level;
    manager->LevelManager->CurrentLevel_OBJ = levels[static_cast<size_t>(c.level - 1)];
    GamePlayUI_Controller& results = *manager->GamePlayUI_Controller_Ref;
    results.NextButton->setActive(true);
    finishAt(1);
    runFor(20.0f);
    ASSERT_TRUE(results.resultsDone()) << "level " << c.level;
    EXPECT_EQ(results.NextButton->activeSelf(), !c.hidden)
        << "mode " << c.selectedMode << ", level " << c.level;
  }
}

// Pausing holds the bikes, the computer riders, the race clock and the scene's sounds, and
// resuming lets them go on.
TEST_F(RideResults, PauseStopsTheRideAndResumeGoesOn) {
  openLevel(2, 1, {testLevel(1, 1, 3, 4, 2.0f)});
  runFor(5.0f);
  ASSERT_TRUE(PositionManager::Instance->GameGo_Bool);
  runFor(1.0f);
  GamePlayUI_Controller& results = *manager->GamePlayUI_Controller_Ref;
  const Node& rider = *manager->Ai_Bikes_OBJ[0].AIBike_Transform;
  AudioSource& sound = scene().createObject("Engine").addComponent<AudioSource>();
  sound.clip =
      std::make_shared<AudioClip>(AudioClip{"hum", 100, 1, std::vector<float>(1000, 0.1f)});
  sound.loop = true;
  sound.play();
  results.Pause_Func();
  EXPECT_TRUE(scene().find("Pause_Panel"));
  EXPECT_FALSE(manager->GamePlayUI_Controller_Ref->GameplayUI->activeSelf());
  const Vec3 held = rider.position();
  const float clock = PositionManager::Instance->GameTime;
  const float heard = sound.time();
  runFor(2.0f);
  EXPECT_EQ(rider.position(), held);
  EXPECT_EQ(PositionManager::Instance->GameTime, clock);
  EXPECT_EQ(sound.time(), heard);
  EXPECT_TRUE(scene().system<AudioSystem>().paused());
  results.Resume_Func();
  runFor(1.0f);
  EXPECT_NE(rider.position(), held);
  EXPECT_GT(PositionManager::Instance->GameTime, clock);
  EXPECT_GT(sound.time(), heard);
  EXPECT_TRUE(results.GameplayUI->activeSelf());
}

}  // namespace
}  // namespace dg
