/*
 * Passes notifications from post to a worker thread through a queue guarded by mutex_. The worker
 * opens and starts the library once, then shows each notification in order; any that fails becomes
 * a log line posted to the main thread. Destruction waits for the worker to empty the queue.
 */
#include "platform/services/DesktopNotificationPoster.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/services/NotifyLibrary.h"

namespace dg {

namespace {

// Returns why it could not be shown, or empty.
std::string show(const NotifyFunctions& notify, const LocalNotification& notification) {
  NotifyNotification* shown = notify.notificationNew(
      notification.title.c_str(), notification.text.c_str(), "dialog-information");
  GError* error = nullptr;
  const gboolean ok = notify.notificationShow(shown, &error);
  std::string why;
  // The call can fail without filling in an error, hence the fallback text.
  if (!ok) why = error ? error->message : "no notification daemon answered";
  if (error) notify.errorFree(error);
  // The reference from notificationNew is ours to drop, whether or not it was shown.
  notify.objectUnref(shown);
  return why;
}

// Starts the opened library; returns why notifications cannot be shown, or empty.
std::string start(const NotifyLibrary& library, const std::string& applicationName) {
  if (!library.available()) return library.error();
  if (!library.functions().init(applicationName.c_str())) {
    return "the notification library did not start";
  }
  return {};
}

}  // namespace

DesktopNotificationPoster::DesktopNotificationPoster(std::string applicationName,
                                                     MainThreadQueue& mainThread, Log& log,
                                                     std::string libraryFile)
    : applicationName_(std::move(applicationName)),
      libraryFile_(std::move(libraryFile)),
      mainThread_(mainThread),
      log_(log) {}

// The flag is set under the lock so the worker cannot miss it between testing its condition and
// going to sleep. The join can last as long as the notifications still queued take.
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
    // Started under the lock, so the new thread cannot look at the queue before this call has
    // finished with it.
    if (!started_) thread_ = std::thread([this] { loop(); });
    started_ = true;
  }
  wake_.notify_one();
}

void DesktopNotificationPoster::loop() {
  const NotifyLibrary library(libraryFile_);
  const std::string unavailable = start(library, applicationName_);
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    // Woken with an empty queue means stopping; while entries remain, stopping_ alone does not end
    // the loop.
    if (waiting_.empty()) break;
    LocalNotification next = std::move(waiting_.front());
    waiting_.pop_front();
    // Showing may block on the daemon; without the lock held, post can still queue meanwhile.
    lock.unlock();
    const std::string failed = unavailable.empty() ? show(library.functions(), next) : unavailable;
    if (!failed.empty()) {
      const std::string line =
          "Notification (not shown: " + failed + "): " + next.title + ": " + next.text;
      // Captures the log and a copy of the line, not this, so it can run after the poster is gone;
      // the log must still exist then.
      mainThread_.post([&log = log_, line] { log.info(line); });
    }
    lock.lock();
  }
  // Only a library that did start is shut down, on the same thread that started it.
  if (unavailable.empty()) library.functions().uninit();
}

}  // namespace dg
