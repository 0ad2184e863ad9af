#pragma once
// Notifications kept in the profile until they are due: each scheduled one is stored (under
// kProfileKey, as a JSON list of due time, title and text) so that a reminder due while the
// game was closed is shown at the next start; due ones are handed to a poster and removed.
// The check runs at most once a second. A stored list that cannot be read is reported once,
// naming the key, and kept as it is until a new notification is scheduled.

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/services/Notifications.h"

namespace dg {

class KeyValueStore;
class Log;

class ScheduledNotifications : public Notifications {
 public:
  using Clock = std::chrono::system_clock;
  static constexpr const char* kProfileKey = "ScheduledNotifications";

  // The store is read through a function, as the engine's store is replaced when the profile
  // opens.
  ScheduledNotifications(std::function<KeyValueStore&()> store, Log& log,
                         std::unique_ptr<NotificationPoster> poster,
                         std::function<Clock::time_point()> now = Clock::now);

  void schedule(const LocalNotification& notification, std::chrono::seconds delay) override;
  void showDue() override;

  // Scheduled and not yet shown, earliest first.
  size_t pending() const;

 private:
  struct Entry {
    int64_t due = 0;  // seconds since the epoch
    LocalNotification notification;
  };
  bool read(std::vector<Entry>& entries) const;
  void write(const std::vector<Entry>& entries);

  std::function<KeyValueStore&()> store_;
  Log& log_;
  std::unique_ptr<NotificationPoster> poster_;
  std::function<Clock::time_point()> now_;
  Clock::time_point nextCheck_{};
  mutable bool reportedDamage_ = false;
};

}  // namespace dg
