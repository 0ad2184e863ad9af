#pragma once
// On its first frame schedules a reminder one day ahead, with one of six texts drawn at
// random. Each start schedules one more; earlier ones are not cancelled.

#include <array>
#include <string_view>

#include "platform/core/Behaviour.h"

namespace dg {

class DailyNotification : public Behaviour {
 public:
  static constexpr std::string_view kTitle = "Dunegrit Motocross Racing";
  static constexpr std::array<std::string_view, 6> kTexts = {
      "Claim your daily reward & compete against rivals",
      "Your daily reward is available now! Tap to claim",
      "Open for a surprise reward!",
      "Tap to claim free gifts",
      "Hurry up! Claim your daily reward before it vanishes",
      "Get back in the game to claim awesome gift",
  };
  static constexpr int kDelaySeconds = 24 * 60 * 60;

  void start() override;
};

}  // namespace dg
