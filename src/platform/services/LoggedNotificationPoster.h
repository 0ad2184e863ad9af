#pragma once
// Writes notifications to the log: the poster of headless runs and of the engine's defaults.

#include "platform/services/Notifications.h"

namespace dg {

class Log;

class LoggedNotificationPoster : public NotificationPoster {
 public:
  explicit LoggedNotificationPoster(Log& log) : log_(log) {}
  void post(const LocalNotification& notification) override;

 private:
  Log& log_;
};

}  // namespace dg
