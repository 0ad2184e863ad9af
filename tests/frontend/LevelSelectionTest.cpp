// The level selection screen: locks, highlight and scroll as it opens, the mode's level count
// and pictures, where a choice leads, and the level unlock by video.

#include <gtest/gtest.h>

#include "frontend/MenuScreensFixture.h"
#include "frontend/UIManager.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {
namespace {

// What a level button offers: play, unlock by video, or nothing yet.
enum class Shows { Open, VideoLock, Locked };

class LevelSelection : public testing::MenuScreensFixture {
 protected:
  void SetUp() override {
    build();
    // Locks, button count and pictures follow the current mode as the screen opens, so a test of
    // another mode changes it before openLevels().
    Constants::Current_Mode = ModeNumber::Race;
  }
  PlayerPrefsManager_Script& profile() { return *PlayerPrefsManager_Script::_Instance; }
  Shows state(int n) {
    const LevelButton_Class& b = level(n);
    // Tested before the plain lock because a button can show both: after an unlock video the next
    // level has the video lock over a lock that is still on. The other order would report it as
    // Locked.
    if (shown(b.ButtonVideoLock)) return Shows::VideoLock;
    return shown(b.ButtonLocked) ? Shows::Locked : Shows::Open;
  }
  // Returns all highlighted numbers, so a missing highlight and a doubled one both fail a
  // comparison with a single level. Levels count from 1.
  std::vector<int> highlighted() {
    std::vector<int> on;
    for (int n = 1; n <= 15; ++n) {
      if (shown(level(n).ButtonSelected)) on.push_back(n);
    }
    return on;
  }
  float scroll() { return levels().content->anchoredPosition.x; }
};

TEST_F(LevelSelection, AFreshRaceProfileOpensLevelOneOffersLevelTwoAndLocksTheRest) {
  openLevels();
  EXPECT_EQ(state(1), Shows::Open);
  EXPECT_EQ(state(2), Shows::VideoLock);
  for (int n = 3; n <= 15; ++n) EXPECT_EQ(state(n), Shows::Locked) << n;
  EXPECT_EQ(highlighted(), std::vector<int>{1});
  EXPECT_EQ(scroll(), 0.0f);
  // The locks are more than pictures: a locked level's button also refuses presses.
  EXPECT_TRUE(level(1).LevelBtn->getComponent<Button>()->interactable);
  EXPECT_FALSE(level(3).LevelBtn->getComponent<Button>()->interactable);
}

// Five levels make a page 1850 wide, and the offset is -1850 * ((unlocked - 1) / 5) in whole
// numbers: 5 gives 0, 6 and 10 give -1850, 11 and 15 give -3700.
TEST_F(LevelSelection, TheRowScrollsToThePageOfTheHighestUnlockedLevel) {
  for (const auto& [unlocked, offset] : std::vector<std::pair<int, float>>{
           {5, 0.0f}, {6, -1850.0f}, {10, -1850.0f}, {11, -3700.0f}, {15, -3700.0f}}) {
    SCOPED_TRACE(unlocked);
    // Set before the screen opens, since highlight and scroll are worked out at that moment.
    profile().SetLevelsUnlocked_Func(unlocked, ModeNumber::Race);
    openLevels();
    EXPECT_EQ(highlighted(), std::vector<int>{unlocked});
    EXPECT_EQ(scroll(), offset);
  }
}

TEST_F(LevelSelection, StuntShowsTenButtonsAndSizesTheRowForTen) {
  Constants::Current_Mode = ModeNumber::Stunt;
  openLevels();
  EXPECT_TRUE(shown(level(10).LevelBtn));
  for (int n = 11; n <= 15; ++n) EXPECT_FALSE(shown(level(n).LevelBtn)) << n;
  // The row takes 370 per button: 10 * 370 = 3700 for Stunt and 15 * 370 = 5550 for KnockOut.
  EXPECT_EQ(levels().content->sizeDelta.x, 3700.0f);
  // Opening a fifteen-level mode after Stunt has to bring back buttons 11 to 15 as well as the
  // wider row.
  Constants::Current_Mode = ModeNumber::KnockOut;
  openLevels();
  EXPECT_TRUE(shown(level(15).LevelBtn));
  EXPECT_EQ(levels().content->sizeDelta.x, 5550.0f);
}

TEST_F(LevelSelection, AnUnlockVideoOpensTheOfferedLevelAndOffersTheNextOverItsLock) {
  profile().SetLevelsUnlocked_Func(3, ModeNumber::Race);
  openLevels();
  ASSERT_EQ(state(4), Shows::VideoLock);
  ASSERT_TRUE(shown(level(5).ButtonLocked));
  // Called directly, as after a finished video. It raises the unlocked count from 3 to 4 and moves
  // the offer to level 5 without the screen being opened again.
  levels().RVCompletion_Reward();
  EXPECT_EQ(profile().GetLevelsUnlocked_Func(ModeNumber::Race), 4);
  EXPECT_EQ(state(4), Shows::Open);
  EXPECT_EQ(state(5), Shows::VideoLock);
  EXPECT_TRUE(shown(level(5).ButtonLocked)) << "the lock overlay keeps its state";
  EXPECT_TRUE(logged("LevelUnlocked By RV"));
}

TEST_F(LevelSelection, WithoutAVideoTheNoticeShowsForASecondAndNothingOpens) {
  openLevels();
  // No video is available in this test, so the request ends in the notice. The 1.05 s below runs
  // just past the notice's one second, and level 2 is still only offered.
  levels().UnlockLevel_RV();
  EXPECT_TRUE(shown(levels().AdsUnavailableMessage));
  EXPECT_FALSE(levels().WatchedLevelUnlockVideo);
  runFor(1.05f);
  EXPECT_FALSE(shown(levels().AdsUnavailableMessage));
  EXPECT_EQ(state(2), Shows::VideoLock);
}

TEST_F(LevelSelection, VariantTwoGivesTheButtonsThePicturesOfTheMode) {
  // Variant 1 comes first, while the buttons still have the pictures they were built with; variant
  // 2 then replaces them.
  for (int variant : {1, 2}) {
    SCOPED_TRACE(variant);
    Constants::UINumber = variant;
    Constants::Current_Mode = ModeNumber::KnockOut;
    openLevels();
    const SpritePtr& picture = level(7).LevelBtn->getComponent<Image>()->sprite;
    // Index 6 belongs to level 7, as the picture list counts from 0. One comparison covers both
    // turns: equal under variant 2, different under variant 1.
    EXPECT_EQ(picture == levels().KnockoutModeImages[6], variant == 2);
  }
}

TEST_F(LevelSelection, ALevelPlayedInTheSceneIsSetUpOnTheGameplayCanvas) {
  openLevels();
  levels().OneTap_Bool = true;
  levels().SelectLevel_Func(1);
  EXPECT_EQ(Constants::Current_Level, 1);
  // Exactly one set-up: the choice stores the level, prepares the run and names the gameplay
  // canvas in a single call.
  EXPECT_EQ(run().setUps, 1);
  EXPECT_FALSE(run().backdrop);
  EXPECT_EQ(navigator().CanvasName, "GamePlay_Canvas");
}

TEST_F(LevelSelection, ALevelPlayedInTheLevelSceneGoesThroughTheLoadingScene) {
  openLevels();
  Constants::Current_Level = 2;
  // 20 lies beyond the fifteen buttons, so the highlight goes out and Current_Level keeps its 2,
  // yet the level scene is still stored as the one to load.
  levels().NewSelectLevel(20);  // no loading scene registered yet: the load is refused
  EXPECT_EQ(highlighted(), std::vector<int>{}) << "a number that names no button";
  EXPECT_EQ(Constants::Current_Level, 2) << "the level chosen before is played";
  EXPECT_EQ(Constants::SceneToLoad, "Levels Scene UI");
  // Registered only now: the refused load left this scene and its screen in place, which lets the
  // same screen make the second choice.
  registerScene(Constants::LoadingScene);
  levels().NewSelectLevel(1);
  EXPECT_EQ(Constants::Current_Level, 1);
  EXPECT_EQ(engine().scenes().activeSceneName(), "Loading Scene UI1");
}

}  // namespace
}  // namespace dg
