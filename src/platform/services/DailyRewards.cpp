/*
 * Decides which prize of the run is on offer by comparing today's UTC day number with the day
 * parsed from the stored claim date. claimPrize asks availableReward first, then writes the
 * prize's index and date, which the next query reads back. Nothing is cached, so a changed profile
 * or clock counts at once.
 */
#include "platform/services/DailyRewards.h"

#include <cstdio>
#include <ctime>

#include "platform/core/Log.h"
#include "platform/core/UtcTime.h"
#include "platform/store/KeyValueStore.h"

namespace dg {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

std::string dateText(int64_t day) {
  return utcText(DailyRewards::Clock::time_point(std::chrono::seconds(day * kSecondsPerDay)),
                 "%Y-%m-%d");
}

// The trailing %c catches extra text, making the count 4 instead of 3. timegm turns 2023-02-30
// into 2 March, so the date is written out again and must match; this also refuses unpadded dates
// such as 2023-2-3. Dates before 1970 are refused.
std::optional<int64_t> dayOfDate(const std::string& text) {
  std::tm utc{};
  char rest = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &rest) !=
      3) {
    return std::nullopt;
  }
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  const std::time_t seconds = timegm(&utc);
  if (seconds < 0 || dateText(seconds / kSecondsPerDay) != text) return std::nullopt;
  return seconds / kSecondsPerDay;
}

}  // namespace

DailyRewards::DailyRewards(std::function<KeyValueStore&()> store, Log& log,
                           std::function<Clock::time_point()> now)
    : store_(std::move(store)), log_(log), now_(std::move(now)) {}

int64_t DailyRewards::utcDay(Clock::time_point t) {
  const int64_t seconds =
      std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
  // Rounds down before 1970 too: second -1 gives (-1 - 86400 + 1) / 86400 = -1, where plain
  // division would give day 0.
  return seconds >= 0 ? seconds / kSecondsPerDay : (seconds - kSecondsPerDay + 1) / kSecondsPerDay;
}

int DailyRewards::lastReward() const {
  return store_().getInt(kLastRewardKey, -1);
}

std::optional<int64_t> DailyRewards::lastClaimDay() const {
  const KeyValueStore& store = store_();
  if (!store.hasKey(kLastRewardTimeKey)) return std::nullopt;
  const std::string text = store.getString(kLastRewardTimeKey);
  const std::optional<int64_t> day = dayOfDate(text);
  // Availability may be asked often, so the flag keeps the log to one line per object.
  if (!day && !reportedDamage_) {
    log_.error(std::string("The profile's ") + kLastRewardTimeKey + " '" + text +
               "' is not a date (YYYY-MM-DD); the daily reward run starts over");
    reportedDamage_ = true;
  }
  return day;
}

int DailyRewards::availableReward() const {
  if (rewards_.empty()) return -1;
  const std::optional<int64_t> last = lastClaimDay();
  if (!last) return 0;
  const int64_t today = utcDay(now_());
  if (today <= *last) return -1;
  const int lastDay = lastReward();
  if (today > *last + 1 || lastDay < 0) return 0;
  // With 7 prizes, index 2 claimed yesterday offers 3, and index 6 wraps to 0.
  return (lastDay + 1) % static_cast<int>(rewards_.size());
}

void DailyRewards::claimPrize() {
  const int day = availableReward();
  if (day < 0) return;
  KeyValueStore& store = store_();
  // Stored before the event, so a listener that asks again already finds today's prize claimed.
  store.setInt(kLastRewardKey, day);
  store.setString(kLastRewardTimeKey, dateText(utcDay(now_())));
  onClaimPrize.invoke(day);
}

}  // namespace dg
