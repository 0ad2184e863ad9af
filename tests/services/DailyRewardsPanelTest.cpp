/*
 * Exercises the daily prize from grant to reminder. DailyRewardGrant::apply turns a prize into a
 * change of the profile and a message; the panel made by DailyRewardsScreen::build runs a claim
 * through its button and shows the result; DailyNotification hands a reminder to the notification
 * service. The panel needs a step() after it is built before its state is checked or a claim made.
 * Analytics and notifications are replaced by recorders where a test reads what was sent to them.
 */
#include <gtest/gtest.h>

#include "ScriptedServices.h"
#include "platform/core/Scene.h"
#include "platform/services/DailyRewards.h"
#include "platform/services/Notifications.h"
#include "platform/services/PlatformServices.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsInitialization.h"
#include "services/DailyNotification.h"
#include "services/DailyRewardGrant.h"
#include "services/DailyRewardsPanel.h"
#include "services/DailyRewardsScreen.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "support/GameFixture.h"

namespace dg::testing {
namespace {

// An entry's index is its day counted from 0, so a first claim yields kWeek[0], 500 coins, and the
// suit belongs to day 3.
const std::vector<RewardPrize> kWeek = {
    {"Coins", 500, "coins"},  {"Coins", 750, "coins"},  {"Coins", 1000, "coins"},
    {"Suit", 1, "suit"},      {"Coins", 1500, "coins"}, {"Red Sparrow Helmet", 1, "helmet"},
    {"Coins", 2500, "coins"},
};

class DailyRewardsPanelTest : public GameFixture {
 protected:
  DailyRewardsPanelTest() : profile(startProfile()) {
    // The screen tests pass this same list to DailyRewardsScreen::build; change both together so
    // that service and screen agree on the prizes.
    engine().services().dailyRewards().setRewards(kWeek);
  }
  PlayerPrefsManager_Script& profile;
};

// Each prize's grant and message, applied to a fresh profile.
TEST_F(DailyRewardsPanelTest, EachPrizeGrantsWhatItsUnitSaysWithItsMessage) {
  struct Case {
    RewardPrize prize;
    int day;
    const char* message;
    int cash;
    bool suit, helmet;
  };
  // The suit appears twice because its day matters: day 3 unlocks suit 1 for both riders, while
  // day 2 gives the same message and unlocks nothing. The diamonds, engine and livery rows give a
  // message but leave cash, suits and helmets alone, and an unknown unit gives an empty message.
  const Case cases[] = {
      {{"Coins", 500, "coins"}, 0, "You got 500 Coins!", 500, false, false},
      {{"Suit", 1, "suit"}, 2, "You got Suit!", 0, false, false},
      {{"Suit", 1, "suit"}, 3, "You got Suit!", 0, true, false},
      {{"Red Sparrow Helmet", 1, "helmet"}, 0, "You got Red Sparrow Helmet!", 0, false, true},
      {{"Pack Of Diamonds", 5, "diamonds"}, 0, "You got Pack Of Diamonds!", 0, false, false},
      {{"Engine Upgrade", 1, "engine"}, 0, "You got Engine Upgrade!", 0, false, false},
      {{"Livery", 1, "livery"}, 0, "You got Livery!", 0, false, false},
      {{"Mystery", 1, "mystery"}, 0, "", 0, false, false},
  };
  for (const Case& c : cases) {
    // Without the wipe, the suit unlocked by the third row would still be there in the helmet row,
    // which expects none.
    engine().store().deleteAll();
    const int cashBefore = profile.GetPlayerCash_Func();
    EXPECT_EQ(DailyRewardGrant::apply(c.prize, c.day, profile), c.message) << c.prize.unit;
    EXPECT_EQ(profile.GetPlayerCash_Func() - cashBefore, c.cash) << c.prize.unit;
    for (int rider : {0, 1}) {
      EXPECT_EQ(profile.GetSuitUnlocked_Func(rider, 1) == 1, c.suit) << c.prize.unit << c.day;
      EXPECT_EQ(profile.GetHelmetUnlocked_Func(rider, 1) == 1, c.helmet) << c.prize.unit;
    }
  }
}

TEST_F(DailyRewardsPanelTest, AReadyPrizeShowsTheScreenAndItsClaimGrantsAndLogsOnce) {
  auto analytics = std::make_unique<RecordingAnalytics>();
  RecordingAnalytics& recorded = *analytics;
  engine().services().setAnalytics(std::move(analytics));
  scene().createObject("Analytics").addComponent<AnalyticsInitialization>();
  recorded.answer(DependencyStatus::Available);
  int readyNotices = 0;
  // ClaimReady_Event is static and outlives this test, while the listener holds a reference to the
  // local readyNotices. The id kept here is what removes it at the end.
  const uint64_t listening = DailyRewardsPanel::ClaimReady_Event.add([&] { ++readyNotices; });

  DailyRewardsPanel& panel = DailyRewardsScreen::build(scene(), kWeek);
  step();
  EXPECT_TRUE(panel.Screen->activeSelf());
  EXPECT_EQ(panel.Message->text, "You can claim your reward!");
  EXPECT_EQ(readyNotices, 1);
  const int cashBefore = profile.GetPlayerCash_Func();
  panel.ClaimButton->click();
  EXPECT_EQ(profile.GetPlayerCash_Func() - cashBefore, 500) << "exactly the prize";
  EXPECT_TRUE(panel.RewardPanel->activeSelf());
  EXPECT_EQ(panel.RewardMessage->text, "You got 500 Coins!");
  // The whole list is compared, so this also shows that opening the screen logged nothing.
  EXPECT_EQ(recorded.events, (std::vector<std::string>{"DailyReward_Claim_With_UI_0"}));
  EXPECT_FALSE(panel.ClaimButton->interactable) << "one claim a day";
  // The button is already off, so a second click must change nothing; a repeated grant of the same
  // prize would make the gain 1000.
  panel.ClaimButton->click();
  EXPECT_EQ(profile.GetPlayerCash_Func() - cashBefore, 500);
  panel.Close();
  EXPECT_FALSE(panel.Screen->activeSelf());
  DailyRewardsPanel::ClaimReady_Event.remove(listening);
}

TEST_F(DailyRewardsPanelTest, TheFirstDayClaimMarksItAndClosesTheScreenSevenSecondsLater) {
  DailyRewardsPanel& panel = DailyRewardsScreen::build(scene(), kWeek);
  step();
  panel.ClaimFirstDay();
  EXPECT_EQ(engine().store().getInt(Constants::FirstDayOfTheGameKey), 1);
  EXPECT_FALSE(panel.RewardPanel->activeSelf());
  // 6.9 s falls just short of the seven seconds and 6.9 + 0.2 = 7.1 s just past them, which leaves
  // 0.1 s on either side for the length of a frame.
  runFor(6.9f);
  EXPECT_TRUE(panel.Screen->activeSelf());
  runFor(0.2f);
  EXPECT_FALSE(panel.Screen->activeSelf());
}

// Records what is scheduled.
struct ScheduleRecorder : Notifications {
  // Each notification is stored as a copy next to its delay, in call order, so it can be read
  // after the caller's object is gone.
  std::vector<std::pair<LocalNotification, std::chrono::seconds>> scheduled;
  void schedule(const LocalNotification& n, std::chrono::seconds delay) override {
    scheduled.emplace_back(n, delay);
  }
  void showDue() override {}
};

TEST_F(DailyRewardsPanelTest, EachStartSchedulesOneReminderADayAheadWithOneOfTheSixTexts) {
  auto recorder = std::make_unique<ScheduleRecorder>();
  ScheduleRecorder& scheduled = *recorder;
  engine().services().setNotifications(std::move(recorder));
  // A new object with the component stands for another start of the game, and the step lets it do
  // its scheduling. Two starts must leave two entries, not one merged reminder.
  for (int start = 0; start < 2; ++start) {
    scene().createObject("DailyNotification").addComponent<DailyNotification>();
    step();
  }
  ASSERT_EQ(scheduled.scheduled.size(), 2u);
  for (const auto& [n, delay] : scheduled.scheduled) {
    EXPECT_EQ(delay, std::chrono::hours(24));
    EXPECT_EQ(n.title, "Dunegrit Motocross Racing");
    EXPECT_EQ(n.smallIcon, "icon_bell");
    // Which text is picked is left open; it only has to be one of kTexts.
    EXPECT_NE(std::find(DailyNotification::kTexts.begin(), DailyNotification::kTexts.end(), n.text),
              DailyNotification::kTexts.end())
        << n.text;
  }
}

}  // namespace
}  // namespace dg::testing
