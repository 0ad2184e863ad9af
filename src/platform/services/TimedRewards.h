#pragma once
// The timed rewards package: a prize that can be claimed once every interval, the prizes taken
// in turn by the UTC day. The time of the last claim lives in the profile under
// "TimedRewardsTime" (seconds since 1970, as text). A clock set back before the last claim
// offers nothing until the interval has passed from that claim.

#include <chrono>
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/services/DailyRewards.h"

namespace dg {

class TimedRewards {
 public:
  using Clock = std::chrono::system_clock;
  static constexpr const char* kTimeKey = "TimedRewardsTime";

  TimedRewards(std::function<KeyValueStore&()> store,
               std::function<Clock::time_point()> now = Clock::now);

  void setRewards(std::vector<RewardPrize> rewards, std::chrono::seconds interval);
  const RewardPrize& reward(int index) const { return rewards_.at(static_cast<size_t>(index)); }
  bool canClaim() const;
  // Claims the prize due, if any, and raises onClaim with its index.
  void claim();
  Event<int> onClaim;

 private:
  std::function<KeyValueStore&()> store_;
  std::function<Clock::time_point()> now_;
  std::vector<RewardPrize> rewards_;
  std::chrono::seconds interval_{0};
};

}  // namespace dg
