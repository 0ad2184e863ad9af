#pragma once
// Shows notifications on the Linux desktop through libnotify, on a thread of its own (a slow
// or absent notification daemon never holds up a frame). The thread starts, and opens the
// library, at the first notification. Where the library is missing or no daemon answers, the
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
  static constexpr const char* kLibraryFile = "libnotify.so.4";

  // `libraryFile` is the libnotify to open (tests name one that does not exist).
  DesktopNotificationPoster(std::string applicationName, MainThreadQueue& mainThread, Log& log,
                            std::string libraryFile = kLibraryFile);
  ~DesktopNotificationPoster() override;
  DesktopNotificationPoster(const DesktopNotificationPoster&) = delete;
  DesktopNotificationPoster& operator=(const DesktopNotificationPoster&) = delete;

  void post(const LocalNotification& notification) override;

 private:
  void loop();

  const std::string applicationName_;
  const std::string libraryFile_;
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
