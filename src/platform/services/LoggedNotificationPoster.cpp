/*
 * Writes a notification's title and text as one log message, without colour or icons.
 */
#include "platform/services/LoggedNotificationPoster.h"

#include "platform/core/Log.h"

namespace dg {

void LoggedNotificationPoster::post(const LocalNotification& notification) {
  log_.info("Notification: " + notification.title + ": " + notification.text);
}

}  // namespace dg
