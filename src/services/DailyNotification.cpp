#include "services/DailyNotification.h"

#include <random>
#include <string>

#include "platform/core/Engine.h"
#include "platform/services/Notifications.h"
#include "platform/services/PlatformServices.h"

namespace dg {

void DailyNotification::start() {
  // A source of its own: the game's seeded one stays as repeatable as it was.
  static std::mt19937 picker(std::random_device{}());
  const int pick = std::uniform_int_distribution<int>(0, kTexts.size() - 1)(picker);
  LocalNotification reminder;
  reminder.title = std::string(kTitle);
  reminder.text = std::string(kTexts[static_cast<size_t>(pick)]);
  reminder.color = "#FFFFFF";
  reminder.largeIcon = "app_icon";
  reminder.smallIcon = "icon_bell";
  engine().services().notifications().schedule(reminder, std::chrono::seconds(kDelaySeconds));
}

}  // namespace dg
