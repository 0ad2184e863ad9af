#pragma once
// Builds the daily rewards screen (hidden until a prize is ready): a row of seven day tiles
// naming each day's prize, the message line, CLAIM and CLOSE buttons, and the panel that shows
// a claimed prize with its picture and message. The pictures are drawn by the interface:
// a tile in the prize's colour.

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/services/DailyRewards.h"

namespace dg {

class DailyRewardsPanel;
class Scene;

struct DailyRewardsScreen {
  static constexpr int kSortingOrder = 100;
  static DailyRewardsPanel& build(Scene& scene, const std::vector<RewardPrize>& prizes);

  static Color tileColor(bool ready, bool claimed);
  static Color prizeColor(const std::string& sprite);
};

}  // namespace dg
