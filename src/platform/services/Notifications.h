#pragma once
// Local notifications: the game schedules a reminder some time ahead; the service shows it
// when it is due, also when that moment passed while the game was closed (it is then shown at
// the next start).

#include <chrono>
#include <string>

namespace dg {

struct LocalNotification {
  std::string title;
  std::string text;
  std::string color = "#FFFFFF";
  std::string largeIcon = "app_icon";
  std::string smallIcon = "icon_bell";
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void schedule(const LocalNotification& notification, std::chrono::seconds delay) = 0;
  // Shows what is due by now; the engine calls it every frame.
  virtual void showDue() = 0;
};

// Puts one notification on the screen (a desktop notification, a phone's status bar).
class NotificationPoster {
 public:
  virtual ~NotificationPoster() = default;
  virtual void post(const LocalNotification& notification) = 0;
};

}  // namespace dg
