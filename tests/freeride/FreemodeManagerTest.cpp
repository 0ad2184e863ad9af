/*
 * Plays the free ride's pickup sets and ad breaks through FreemodeManager alone: a test switches a
 * pickup off, reports its index, and checks cash, gems, arrow and the layout that follows. The
 * fixture fills the lists of layouts and pooled pickups and the ad panel's parts before
 * CustomStart(), which lays out the first set from them. One pool serves all layouts, so the x of
 * pool object 0 tells which layout is in play. Game time moves with runFor(), and during an ad
 * break the countdown goes on while the time scale is zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "freeride/FreemodeManager.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "state/PlayerPrefsManager_Script.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

// Layout s has `kPerLayout` pickup positions at x = 100 s + k.
constexpr int kPerLayout = 8;

class FreemodeManagerTest : public testing::GameFixture {
 protected:
  FreemodeManagerTest() : profile(startProfile()) {
    SceneObject& object = scene().createObject("FreemodeManager");
    manager = &object.addComponent<FreemodeManager>();
    for (int s = 0; s < FreemodeManager::kLayouts; ++s) {
      SceneObject& layout = scene().createObject("Layout_" + std::to_string(s));
      for (int k = 0; k < kPerLayout; ++k) {
        scene()
            .createObject("Pickup", &layout.node())
            .node()
            .setPosition({100.0f * static_cast<float>(s) + static_cast<float>(k), 1.0f, 0.0f});
      }
      manager->ParentDiamondPosers.push_back(layout.node());
    }
    // The pool is larger than a layout here: 23 objects for eight positions. Indices 8 to 22 have
    // no position to go to and stay hidden when a set is laid out.
    for (int i = 0; i < FreemodeManager::kPickups; ++i)
      manager->Picksups.push_back(scene().createObject("Pool_" + std::to_string(i)).node());
    manager->DiretionArrow = scene().createObject("Arrow");
    manager->AdShowingPanel = scene().createObject("AdPanel");
    manager->ContinueButton = scene().createObject("Continue");
    manager->showadstext_Obj = scene().createObject("AdNotice");
    manager->ADTimeDisplayer_Text = scene().createObject("Digit").addComponent<Text>();
    manager->Title = scene().createObject("Title").addComponent<Text>();
    manager->AdShowingPanel->setActive(false);
    manager->CustomStart();
  }

  // Takes every pickup of the set in play except those listed, in pool order.
  void takeAllBut(std::vector<int> keep) {
    // Goes through indices 0 to 7 in ascending order, which decides whether the diamond or a coin
    // comes last. Taking the last pickup lays out the next set inside this call, so pickups may be
    // active again on return.
    for (int i = 0; i < kPerLayout; ++i) {
      if (std::find(keep.begin(), keep.end(), i) == keep.end()) take(i);
    }
  }
  void take(int i) {
    // Switched off before the report: when this is the last pickup, DeactivePickup() activates the
    // new set at once, and hiding the object afterwards would remove a fresh pickup.
    manager->Picksups[static_cast<size_t>(i)]->object().setActive(false);
    manager->DeactivePickup(i);
  }
  float firstPickupX() const { return manager->Picksups[0]->position().x; }

  PlayerPrefsManager_Script& profile;
  FreemodeManager* manager = nullptr;
};

TEST_F(FreemodeManagerTest, ASetIsLaidOutFromItsLayoutWithTheArrowOnTheDiamond) {
  for (int i = 0; i < FreemodeManager::kPickups; ++i)
    EXPECT_EQ(manager->pickupActive(i), i < kPerLayout) << "pickup " << i;
  EXPECT_FLOAT_EQ(firstPickupX(), 0.0f);
  EXPECT_TRUE(manager->DiretionArrow->activeSelf());
  // Layout 0 puts position k at x = k, so the arrow's target is position 5.
  EXPECT_FLOAT_EQ(manager->CurrentDiamond.x, 5.0f);
}

TEST_F(FreemodeManagerTest, CoinsPayCashAndTheDiamondOneGemThenTheNextLayoutTwoSecondsLater) {
  const int cash = profile.GetPlayerCash_Func(), gems = profile.GetPlayerGems_Func();
  take(0);
  take(1);
  take(FreemodeManager::kDiamond);
  EXPECT_EQ(profile.GetPlayerCash_Func(), cash + 2);
  EXPECT_EQ(profile.GetPlayerGems_Func(), gems + 1);
  EXPECT_EQ(manager->Gems_Acquired, 1);
  // SequenceIndex moves on as the diamond is taken, two seconds before the objects do. Until then
  // the index names the coming layout, while the pool still lies in the old one.
  EXPECT_EQ(manager->SequenceIndex, 1);
  EXPECT_FALSE(manager->DiretionArrow->activeSelf());
  EXPECT_EQ(manager->CurrentDiamond, Vec3::zero());
  runFor(1.9f);
  EXPECT_FLOAT_EQ(firstPickupX(), 0.0f) << "the old set stays until the delay is over";
  EXPECT_FALSE(manager->pickupActive(0));
  // 1.9 s and 2.1 s lie on either side of the two-second delay. Pickup 0 was taken earlier, so its
  // return marks the new set.
  runFor(0.2f);
  EXPECT_TRUE(manager->pickupActive(0));
  EXPECT_FLOAT_EQ(firstPickupX(), 100.0f);
  EXPECT_TRUE(manager->pickupActive(FreemodeManager::kDiamond));
}

TEST_F(FreemodeManagerTest, TheLayoutWrapsFromFifteenToZero) {
  manager->SequenceIndex = 15;
  // Setting the index moves nothing by itself; this call lays out layout 15, whose first pickup is
  // at 100 * 15 + 0 = 1500.
  manager->SetUpDiamond_Func();
  EXPECT_FLOAT_EQ(firstPickupX(), 1500.0f);
  take(FreemodeManager::kDiamond);
  EXPECT_EQ(manager->SequenceIndex, 0);
  runFor(2.1f);
  EXPECT_FLOAT_EQ(firstPickupX(), 0.0f);
}

TEST_F(FreemodeManagerTest, ASetTakenWholeIsLaidOutAgainAtOnce) {
  // Coins last: the same layout again. Diamond last: the next one, without the delay.
  takeAllBut({});
  // The diamond went before the last coins, so it raised the index from 0 to 1 and started the
  // delay; the last coin then completed the set and laid out layout 1 without waiting.
  EXPECT_EQ(manager->SetsCompleted, 1);
  EXPECT_EQ(manager->SequenceIndex, 1);
  EXPECT_TRUE(manager->pickupActive(0));
  EXPECT_FLOAT_EQ(firstPickupX(), 100.0f) << "the diamond came before the last coins";
  takeAllBut({FreemodeManager::kDiamond});
  // Now the diamond is the last pickup, so this one call raises the index to 2, completes the set
  // and lays out layout 2.
  take(FreemodeManager::kDiamond);
  EXPECT_EQ(manager->SetsCompleted, 2);
  EXPECT_EQ(manager->SequenceIndex, 2);
  EXPECT_FLOAT_EQ(firstPickupX(), 200.0f);
  runFor(2.5f);
  EXPECT_FLOAT_EQ(firstPickupX(), 200.0f) << "the cancelled delayed lay-out does not run again";
  EXPECT_TRUE(manager->pickupActive(0));
}

TEST_F(FreemodeManagerTest, AnIndexOutsideThePoolIsReportedAndChangesNothing) {
  const int cash = profile.GetPlayerCash_Func();
  // The first index past the end and the last one before the start: both are refused before cash
  // or the taken count changes.
  manager->DeactivePickup(FreemodeManager::kPickups);
  manager->DeactivePickup(-1);
  EXPECT_EQ(profile.GetPlayerCash_Func(), cash);
  EXPECT_EQ(manager->PickupsTaken, 0);
  EXPECT_TRUE(logged("outside the pool of 23"));
}

TEST_F(FreemodeManagerTest, TheAdBreakFreezesTheRideCountsOnceAndContinuesOnTheButton) {
  // The extra 0.1 s carries the ride just past the due time, so the break is open when the checks
  // begin.
  runFor(FreemodeManager::kAdInterval + 0.1f);
  ASSERT_TRUE(manager->showadsbool);
  EXPECT_EQ(engine().time().timeScale(), 0.0f);
  EXPECT_TRUE(manager->AdShowingPanel->activeSelf());
  EXPECT_EQ(manager->Title->text, "Please wait");
  EXPECT_EQ(manager->ADTimeDisplayer_Text->text, "3");
  const float frozenAt = engine().time().timeSinceLevelLoad();
  // The countdown runs on real time while the ride stands still.
  runFor(1.0f);
  EXPECT_EQ(manager->ADTimeDisplayer_Text->text, "2");
  // With the second before it this makes 4.2 s of real time, longer than the count from 3, so the
  // title and button have changed over. Ride time has not moved.
  runFor(3.2f);
  EXPECT_FLOAT_EQ(engine().time().timeSinceLevelLoad(), frozenAt);
  EXPECT_EQ(manager->ads_watched, 1) << "a break is counted once however long it lasts";
  EXPECT_EQ(manager->Title->text, "Continue Freemode");
  EXPECT_TRUE(manager->ContinueButton->activeSelf());
  EXPECT_FALSE(manager->showadstext_Obj->activeSelf());
  manager->GameContinue();
  EXPECT_EQ(engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(manager->AdShowingPanel->activeSelf());
  // The next break is due one interval of ride time after the moment of freezing, so the seconds
  // spent in the break do not shorten the next stretch.
  EXPECT_NEAR(manager->FreeMode_AdTime, frozenAt + FreemodeManager::kAdInterval, 0.05f);
  // One second short of the next break, then half a second past it.
  runFor(FreemodeManager::kAdInterval - 1.0f);
  EXPECT_EQ(manager->ads_watched, 1);
  runFor(1.5f);
  EXPECT_EQ(manager->ads_watched, 2);
}

TEST_F(FreemodeManagerTest, TheClockRunsOnlyOnceTheIntroductionIsOver) {
  runFor(2.0f);
  EXPECT_EQ(manager->GameTime, 0.0f);
  // The two seconds before this are not made up for: GameTime ends near 2, not 4.
  manager->CanShowTime = true;
  runFor(2.0f);
  EXPECT_NEAR(manager->GameTime, 2.0f, 0.03f);
  EXPECT_EQ(manager->TS.substr(0, 5), "00:02");
}

// Minutes are cut, not rounded, and stop at eight: 179.9 s gives 2, 479 s gives 7, and 5000 s,
// over 83 minutes, still gives 8.
TEST(FreemodeSummary, TheTimeBucketIsTheWholeMinutesOfTheNextBreaksDueTime) {
  const struct {
    float adTime;
    const char* bucket;
  } cases[] = {{0.0f, "0Mins"},   {59.9f, "0Mins"},  {60.0f, "1Mins"},
               {121.0f, "2Mins"}, {179.9f, "2Mins"}, {242.0f, "4Mins"},
               {479.0f, "7Mins"}, {480.0f, "8Mins"}, {5000.0f, "8Mins"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FreemodeManager::timeBucketEvent(c.adTime),
              std::string("TotalFreemode_GameTime_") + c.bucket + "_With_UI_")
        << c.adTime;
  }
}

}  // namespace
}  // namespace dg
