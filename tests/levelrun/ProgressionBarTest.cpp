// The progression bar of the race results on its own: the reward of each stage, a skipped
// stage never granted later, a level reached before, the bar's ends and the claimed boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelrun/ProgressionBar.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

// Each test calls open(), which writes the stored stage, the unlocked levels and the current
// level, then builds a bar that reads them. The tests then look at the bar's fields, the profile
// and the stored stage. The constructor sets the race mode again for each test because
// Current_Mode is static and the last test changes it.
class ProgressionBarTest : public testing::GameFixture {
 protected:
  ProgressionBarTest() {
    startProfile();
    Constants::Current_Mode = ModeNumber::Race;
  }
  // A bar with its six boxes, shown for `level` with the stored stage and unlocked levels.
  ProgressionBar& open(int level, int stage, int unlocked) {
    engine().store().setInt(Constants::ProgressionRewardUnlockKey, stage);
    profile().SetLevelsUnlocked_Func(unlocked, ModeNumber::Race);
    Constants::Current_Level = level;
    SceneObject& object = scene().createObject("Bar");
    // The object stays inactive while the bar is wired, so the bar does not start work before its
    // image, icon, boxes and panels are set.
    object.setActive(false);
    ProgressionBar& bar = object.addComponent<ProgressionBar>();
    bar.FillImage = object.addComponent<Image>();
    bar.Bike = scene().createObject("Icon", &object.node()).addComponent<RectTransform>();
    for (int i = 0; i < ProgressionBar::kStages; ++i) {
      SceneObject& box = scene().createObject("Unclaimed" + std::to_string(i), &object.node());
      // The animators start disabled, so one found enabled later was switched on by the bar. Index
      // i ties Unclaimed[i] to Claimed[i] and to stage i.
      box.addComponent<Animator>().setEnabled(false);
      bar.Unclaimed.push_back(box);
      SceneObject& claimed = scene().createObject("Claimed" + std::to_string(i), &object.node());
      claimed.setActive(false);
      bar.Claimed.push_back(claimed);
    }
    bar.StuntModeUnlockPanel = scene().createObject("StuntAnnouncement");
    bar.KnockOutModeUnlockPanel = scene().createObject("KnockOutAnnouncement");
    bar.StuntModeUnlockPanel->setActive(false);
    bar.KnockOutModeUnlockPanel->setActive(false);
    // Activation is what makes the bar judge the stage: tests check rewards right after open()
    // returns, without running a frame.
    object.setActive(true);
    return bar;
  }
  PlayerPrefsManager_Script& profile() { return *PlayerPrefsManager_Script::_Instance; }
  // The default of -1 keeps a missing key apart from a stored stage of 0.
  int stage() { return engine().store().getInt(Constants::ProgressionRewardUnlockKey, -1); }
};

// The six cases share one profile, so rewards pile up. That is why helmet, bike and suit are
// compared with c.stage >= n: the helmet granted at stage 3 must still be there at stages 4 and 5.
TEST_F(ProgressionBarTest, EachStageGrantsItsRewardWhenItsLevelIsFirstReached) {
  struct Case {
    int level, stage;
    const char* reward;
  } cases[] = {{3, 0, "stunt"},  {5, 1, "gems"},  {6, 2, "knockout"},
               {8, 3, "helmet"}, {11, 4, "bike"}, {14, 5, "suit"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    // Gems carry over from case to case, so only the difference is checked; the {5, 1} row alone
    // adds 5.
    const int gems = profile().GetPlayerGems_Func();
    ProgressionBar& bar = open(c.level, c.stage, c.level);
    EXPECT_EQ(stage(), c.stage + 1);
    const std::string reward = c.reward;
    EXPECT_NE(profile().GetModeUnlocked_Func(4), 0) << "from the first stage on";
    EXPECT_EQ(bar.StuntModeUnlockPanel->activeSelf(), reward == "stunt");
    EXPECT_EQ(bar.KnockOutModeUnlockPanel->activeSelf(), reward == "knockout");
    EXPECT_EQ(profile().GetPlayerGems_Func() - gems, reward == "gems" ? 5 : 0);
    for (int rider : {0, 1}) {
      EXPECT_EQ(profile().GetHelmetUnlocked_Func(rider, 2) != 0, c.stage >= 3);
      EXPECT_EQ(profile().GetSuitUnlocked_Func(rider, 2) != 0, c.stage >= 5);
    }
    EXPECT_EQ(profile().GetBikeUnlocked_Func(1) != 0, c.stage >= 4);
    // The next case builds another bar in the same scene, so this one is switched off first.
    bar.object().setActive(false);
  }
}

TEST_F(ProgressionBarTest, ASkippedStageIsNotGrantedLaterAndALevelReachedBeforeGrantsNothing) {
  open(5, 0, 5);  // level 3's stunt reward was never granted
  // Level 5 pays only when the stored stage is 1, as in the table above. With 0 stored nothing
  // matches, so the stage does not move and no gems arrive.
  EXPECT_EQ(stage(), 0);
  EXPECT_EQ(profile().GetPlayerGems_Func(), 0);
  EXPECT_EQ(profile().GetModeUnlocked_Func(4), 0);

  // Level 3 with stage 0 would earn the stunt reward, but with 5 levels unlocked it is not a first
  // arrival.
  ProgressionBar& again = open(3, 0, 5);  // level 3 replayed with level 5 open
  EXPECT_EQ(stage(), 0);
  EXPECT_FALSE(again.StuntModeUnlockPanel->activeSelf());
  // Level 5 is 4 steps from the start: 4 x 94.5 - 35 = 343, although the level played is 3.
  EXPECT_FLOAT_EQ(again.BikeEndPos, 4 * 94.5f - 35.0f) << "the bar goes to the highest level";
}

// Level 16 ends the icon at 15 steps and the fill past full, 3 s into the bar; with every
// stage reached no box plays and all six show claimed.
TEST_F(ProgressionBarTest, TheBarRunsToItsEndOverThreeSecondsAndShowsEveryClaimedBox) {
  ProgressionBar& bar = open(16, 6, 16);
  runFor(1.5f);
  // The icon travels 1417.5 units from -35, so half way is 673.75. The tolerance of 10 is about
  // 0.02 s of travel.
  EXPECT_NEAR(bar.BikePositioning, -35.0f + (1382.5f + 35.0f) / 2.0f, 10.0f) << "half way";
  runFor(2.0f);
  EXPECT_FLOAT_EQ(bar.BikePositioning, 1382.5f);
  // 15 x 0.067 is 1.005: displayValue keeps the excess, while the image's fill amount reads 1.
  EXPECT_FLOAT_EQ(bar.displayValue, 15 * 0.067f);
  EXPECT_FLOAT_EQ(bar.FillImage->fillAmount(), 1.0f);
  runFor(2.0f);
  for (int i = 0; i < ProgressionBar::kStages; ++i) {
    EXPECT_FALSE(bar.Unclaimed[static_cast<size_t>(i)]->activeSelf());
    EXPECT_TRUE(bar.Claimed[static_cast<size_t>(i)]->activeSelf());
    EXPECT_FALSE(bar.Unclaimed[static_cast<size_t>(i)]->getComponent<Animator>()->enabled());
  }
}

TEST_F(ProgressionBarTest, TheBoxJustEarnedPlaysAndIsClaimedFourSecondsLater) {
  ProgressionBar& bar = open(8, 3, 8);
  // The stored stage was 3 when the bar opened, so the box at index 3 is the one just earned.
  Animator& helmet = *bar.Unclaimed[3]->getComponent<Animator>();
  runFor(1.0f);
  EXPECT_FALSE(helmet.enabled());
  runFor(1.5f);
  EXPECT_TRUE(helmet.enabled());
  EXPECT_FALSE(bar.Claimed[3]->activeSelf());
  // This reaches 4.5 s in all; at 2.5 s the box was playing but not yet claimed.
  runFor(2.0f);
  EXPECT_TRUE(bar.Claimed[3]->activeSelf());
}

TEST_F(ProgressionBarTest, OutsideRaceModeTheBarHidesItself) {
  Constants::Current_Mode = ModeNumber::KnockOut;
  // In race mode these same numbers grant the stunt reward, so an unchanged stage is due to the
  // mode alone.
  ProgressionBar& bar = open(3, 0, 3);
  EXPECT_FALSE(bar.object().activeSelf());
  EXPECT_EQ(stage(), 0);
}

}  // namespace
}  // namespace dg
