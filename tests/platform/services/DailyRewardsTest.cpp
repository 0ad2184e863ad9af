/*
 * Checks when a daily prize may be claimed and which one is granted, then does the same for prizes
 * on a fixed interval. The fixture hands DailyRewards its store and clock through callbacks, so a
 * test moves time by setting now and damages saved state by writing to the store. Results come
 * back through onClaimPrize and the log sink, which fill the vectors that the tests read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/services/DailyRewards.h"
#include "platform/services/TimedRewards.h"
#include "platform/store/KeyValueStore.h"

namespace dg {
namespace {

using namespace std::chrono_literals;
using Clock = DailyRewards::Clock;

class DailyRewardsTest : public ::testing::Test {
 protected:
  DailyRewardsTest()
      : rewards_([this]() -> KeyValueStore& { return store; }, log, [this] { return now; }) {
    rewards_.setRewards(std::vector<RewardPrize>(7, {"Coins", 100, "coins"}));
    rewards_.onClaimPrize.add([this](int day) { claimed.push_back(day); });
    log.setSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // Moves the clock to hour h (UTC) of day d since 1970.
  void at(int day, int hour = 12) { now = Clock::time_point(std::chrono::hours(24 * day + hour)); }
  int claim() {
    // A refused claim announces nothing. Comparing sizes tells that apart from a grant of the same
    // day number as last time, which happens after a missed day.
    const size_t before = claimed.size();
    rewards_.claimPrize();
    return claimed.size() > before ? claimed.back() : -1;
  }

  Clock::time_point now;
  KeyValueStore store;
  Log log;
  std::vector<std::string> lines;
  std::vector<int> claimed;
  // Declared last so that it is built after the store, log and clock it is given, and destroyed
  // before them.
  DailyRewards rewards_;
};

TEST_F(DailyRewardsTest, OneClaimPerUtcDayWalkingTheWeekAndStartingOverAfterAMissedDay) {
  // Each step: the day and hour the player claims at, and the day of the run granted (-1: none).
  struct Step {
    int day, hour, granted;
  };
  // From hour 23 to hour 0 is one hour, yet it grants day 1, so the UTC date counts and not 24
  // hours. Day 20007 follows the seventh prize and wraps to 0. Day 20008 is skipped, so 20009
  // grants 0 where an unbroken run would grant 1.
  const Step steps[] = {
      {20000, 9, 0}, {20000, 23, -1}, {20001, 0, 1}, {20002, 12, 2}, {20003, 1, 3},
      {20004, 1, 4}, {20005, 1, 5},   {20006, 1, 6}, {20007, 1, 0},  {20009, 1, 0},
  };
  for (const Step& s : steps) {
    at(s.day, s.hour);
    EXPECT_EQ(rewards_.isReadyToClaim(), s.granted >= 0) << "day " << s.day << " " << s.hour << "h";
    EXPECT_EQ(claim(), s.granted) << "day " << s.day << " " << s.hour << "h";
  }
  EXPECT_EQ(store.getString(DailyRewards::kLastRewardTimeKey), "2024-10-13");
}

TEST_F(DailyRewardsTest, AClockSetBackNeverGrantsASecondClaim) {
  at(20000);
  ASSERT_EQ(claim(), 0);
  for (int back : {0, 1, 2, 400}) {
    at(20000 - back, 23);
    EXPECT_FALSE(rewards_.isReadyToClaim()) << back << " days back";
    EXPECT_EQ(claim(), -1) << back << " days back";
  }
  at(20001);
  EXPECT_EQ(claim(), 1) << "the real next day still counts";
}

TEST_F(DailyRewardsTest, ADamagedClaimDateIsReportedWithItsKeyAndTheRunStartsOver) {
  store.setString(DailyRewards::kLastRewardTimeKey, "yesterday");
  // This run position is readable, but without a readable date it is not continued and the claim
  // grants 0.
  store.setInt(DailyRewards::kLastRewardKey, 4);
  at(20000);
  EXPECT_EQ(claim(), 0);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find(DailyRewards::kLastRewardTimeKey), std::string::npos);
}

TEST(TimedRewards, APrizeOnceEveryIntervalAndNoneForAClockSetBack) {
  KeyValueStore store;
  auto now = Clock::time_point(std::chrono::hours(24 * 20000));
  TimedRewards timed([&]() -> KeyValueStore& { return store; }, [&] { return now; });
  timed.setRewards({{"Coins", 100, "coins"}, {"Coins", 200, "coins"}}, 4h);
  std::vector<int> claims;
  timed.onClaim.add([&](int i) { claims.push_back(i); });
  timed.claim();
  timed.claim();
  EXPECT_EQ(claims.size(), 1u);
  now -= 10h;
  EXPECT_FALSE(timed.canClaim());
  // Ten hours back and fourteen forward is exactly 4 hours after the first claim, so the end of
  // the interval already counts.
  now += 14h;
  EXPECT_TRUE(timed.canClaim());
  timed.claim();
  EXPECT_EQ(claims.size(), 2u);
  EXPECT_EQ(timed.reward(claims.back()).unit, "Coins");
}

}  // namespace
}  // namespace dg
