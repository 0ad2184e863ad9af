#pragma once
// The daily rewards package: a table of prizes, one per day of a run of days, claimed once per
// calendar day (UTC). Claiming on the day after the last claim gives the next day's prize (the
// run starts over after the last day); missing a day starts the run over. A clock set back to
// or before the day of the last claim offers nothing, so it never grants a second claim.
// State lives in the profile: "LastReward" (the day of the run last claimed) and
// "LastRewardTime" (the UTC date of that claim, YYYY-MM-DD).

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace dg {

class KeyValueStore;
class Log;

struct RewardPrize {
  std::string unit;
  int reward = 0;
  std::string sprite;
};

class DailyRewards {
 public:
  using Clock = std::chrono::system_clock;
  static constexpr const char* kLastRewardKey = "LastReward";
  static constexpr const char* kLastRewardTimeKey = "LastRewardTime";

  DailyRewards(std::function<KeyValueStore&()> store, Log& log,
               std::function<Clock::time_point()> now = Clock::now);

  void setRewards(std::vector<RewardPrize> rewards) { rewards_ = std::move(rewards); }
  const std::vector<RewardPrize>& rewards() const { return rewards_; }

  // The day of the run whose prize can be claimed now, or -1.
  int availableReward() const;
  bool isReadyToClaim() const { return availableReward() >= 0; }
  // The day last claimed (-1 before the first claim).
  int lastReward() const;
  // Claims today's prize, if there is one, and raises onClaimPrize with its day.
  void claimPrize();
  Event<int> onClaimPrize;

  // Days since 1970-01-01 in UTC.
  static int64_t utcDay(Clock::time_point t);

 private:
  // The UTC day of the last claim, or none (no claim, or a date that cannot be read, which is
  // reported once).
  std::optional<int64_t> lastClaimDay() const;

  std::function<KeyValueStore&()> store_;
  Log& log_;
  std::function<Clock::time_point()> now_;
  std::vector<RewardPrize> rewards_;
  mutable bool reportedDamage_ = false;
};

}  // namespace dg
