/*
 * Decides whether a prize can be claimed by comparing the clock with the last claim time stored in
 * the profile, and picks the prize from the day number.
 */
#include "platform/services/TimedRewards.h"

#include <charconv>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace dg {

namespace {

int64_t secondsOf(TimedRewards::Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

}  // namespace

TimedRewards::TimedRewards(std::function<KeyValueStore&()> store,
                           std::function<Clock::time_point()> now)
    : store_(std::move(store)), now_(std::move(now)) {}

void TimedRewards::setRewards(std::vector<RewardPrize> rewards, std::chrono::seconds interval) {
  rewards_ = std::move(rewards);
  interval_ = interval;
}

bool TimedRewards::canClaim() const {
  if (rewards_.empty()) return false;
  const std::string text = store_().getString(kTimeKey);
  int64_t last = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), last);
  // A missing or malformed time counts as no earlier claim, so the prize is on offer.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return true;
  return secondsOf(now_()) >= last + interval_.count();
}

void TimedRewards::claim() {
  if (!canClaim()) return;
  // Day 20000 with 7 prizes gives index 1, as 7 * 2857 = 19999.
  const int index =
      static_cast<int>(DailyRewards::utcDay(now_()) % static_cast<int64_t>(rewards_.size()));
  // Saved before the event, so handlers already find the claim recorded.
  store_().setString(kTimeKey, std::to_string(secondsOf(now_())));
  onClaim.invoke(index);
}

}  // namespace dg
