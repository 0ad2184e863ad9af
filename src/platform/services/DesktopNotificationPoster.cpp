#include "platform/services/DesktopNotificationPoster.h"

#include <libnotify/notify.h>

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"

namespace dg {

DesktopNotificationPoster::DesktopNotificationPoster(std::string applicationName,
                                                     MainThreadQueue& mainThread, Log& log)
    : applicationName_(std::move(applicationName)), mainThread_(mainThread), log_(log) {}

DesktopNotificationPoster::~DesktopNotificationPoster() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void DesktopNotificationPoster::post(const LocalNotification& notification) {
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(notification);
    if (!started_) thread_ = std::thread([this] { loop(); });
    started_ = true;
  }
  wake_.notify_one();
}

void DesktopNotificationPoster::loop() {
  const bool ready = notify_init(applicationName_.c_str());
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) break;
    LocalNotification next = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    const std::string failed = ready ? show(next) : "the notification library did not start";
    if (!failed.empty()) {
      const std::string line =
          "Notification (not shown: " + failed + "): " + next.title + ": " + next.text;
      mainThread_.post([&log = log_, line] { log.info(line); });
    }
    lock.lock();
  }
  if (ready) notify_uninit();
}

std::string DesktopNotificationPoster::show(const LocalNotification& notification) {
  NotifyNotification* shown = notify_notification_new(
      notification.title.c_str(), notification.text.c_str(), "dialog-information");
  GError* error = nullptr;
  const gboolean ok = notify_notification_show(shown, &error);
  std::string why;
  if (!ok) why = error ? error->message : "no notification daemon answered";
  if (error) g_error_free(error);
  g_object_unref(G_OBJECT(shown));
  return why;
}

}  // namespace dg
