/*
 * Keeps pending notifications as one JSON text in the profile store and hands the due ones to the
 * poster. No copy is held in memory: schedule(), showDue() and pending() each read the stored list
 * again, and the first two write it back whole after a change. The list is written in order of due
 * time, so showDue() can tell from the front entry whether there is work.
 */
#include "platform/services/ScheduledNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/KeyValueStore.h"

namespace dg {

namespace {

// Drops the fraction of a second, so a notification scheduled at 10.9 with a delay of 5 is due at
// 15, not 15.9.
int64_t secondsOf(ScheduledNotifications::Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

}  // namespace

ScheduledNotifications::ScheduledNotifications(std::function<KeyValueStore&()> store, Log& log,
                                               std::unique_ptr<NotificationPoster> poster,
                                               std::function<Clock::time_point()> now)
    : store_(std::move(store)), log_(log), poster_(std::move(poster)), now_(std::move(now)) {}

void ScheduledNotifications::schedule(const LocalNotification& notification,
                                      std::chrono::seconds delay) {
  std::vector<Entry> entries;
  // The result can be ignored: a damaged list leaves entries empty, and the write below then
  // replaces it.
  read(entries);
  entries.push_back({secondsOf(now_()) + delay.count(), notification});
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.due < b.due; });
  write(entries);
}

void ScheduledNotifications::showDue() {
  const Clock::time_point now = now_();
  if (now < nextCheck_) return;
  nextCheck_ = now + std::chrono::seconds(1);
  std::vector<Entry> entries;
  if (!read(entries) || entries.empty() || entries.front().due > secondsOf(now)) return;
  const auto firstLater = std::find_if(entries.begin(), entries.end(),
                                       [&](const Entry& e) { return e.due > secondsOf(now); });
  std::vector<Entry> due(entries.begin(), firstLater);
  entries.erase(entries.begin(), firstLater);
  // Stored before posting, so a notification already handed out is not found again at the next
  // check.
  write(entries);
  for (const Entry& e : due) poster_->post(e.notification);
}

size_t ScheduledNotifications::pending() const {
  std::vector<Entry> entries;
  read(entries);
  return entries.size();
}

bool ScheduledNotifications::read(std::vector<Entry>& entries) const {
  const KeyValueStore& store = store_();
  if (!store.hasKey(kProfileKey)) return true;
  // With exceptions off, malformed text parses to a discarded value, which is not an array and so
  // takes the damage path below.
  const nlohmann::json list = nlohmann::json::parse(store.getString(kProfileKey), nullptr, false);
  bool readable = list.is_array();
  for (size_t i = 0; readable && i < list.size(); ++i) {
    const nlohmann::json& e = list[i];
    readable = e.is_object() && e.contains("due") && e["due"].is_number_integer() &&
               e.contains("title") && e["title"].is_string() && e.contains("text") &&
               e["text"].is_string();
    if (readable) {
      LocalNotification n;
      n.title = e["title"].get<std::string>();
      n.text = e["text"].get<std::string>();
      entries.push_back({e["due"].get<int64_t>(), n});
    }
  }
  if (!readable) {
    // Entries read before the bad one are dropped too, so callers never see part of a list.
    entries.clear();
    if (!reportedDamage_) {
      log_.error(std::string("The profile's ") + kProfileKey +
                 " is not a list of notifications; it is kept until one is scheduled");
    }
    reportedDamage_ = true;
  }
  return readable;
}

void ScheduledNotifications::write(const std::vector<Entry>& entries) {
  nlohmann::json list = nlohmann::json::array();
  for (const Entry& e : entries) {
    list.push_back(
        {{"due", e.due}, {"title", e.notification.title}, {"text", e.notification.text}});
  }
  store_().setString(kProfileKey, list.dump());
}

}  // namespace dg
