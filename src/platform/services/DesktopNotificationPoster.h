#pragma once
// Shows notifications on the Linux desktop through libnotify, on a thread of its own (a slow
// or absent notification daemon never holds up a frame). Where no daemon answers, the
// notification is written to the log instead (through the main thread) and the game carries on.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/Notifications.h"

namespace dg {

class Log;
class MainThreadQueue;

class DesktopNotificationPoster : public NotificationPoster {
 public:
  DesktopNotificationPoster(std::string applicationName, MainThreadQueue& mainThread, Log& log);
  ~DesktopNotificationPoster() override;
  DesktopNotificationPoster(const DesktopNotificationPoster&) = delete;
  DesktopNotificationPoster& operator=(const DesktopNotificationPoster&) = delete;

  void post(const LocalNotification& notification) override;

 private:
  void loop();
  // Returns why it could not be shown, or empty.
  std::string show(const LocalNotification& notification);

  const std::string applicationName_;
  MainThreadQueue& mainThread_;
  Log& log_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<LocalNotification> waiting_;
  bool stopping_ = false;
  bool started_ = false;
  std::thread thread_;
};

}  // namespace dg
