/*
 * Judges a ride by one of two rule sets, chosen by the level's AiCount. A loss returns early, so
 * pay, stars and unlocks keep their zero defaults.
 */
#include "levelrun/RideVerdict.h"

#include <algorithm>

#include "state/LevelInfo_class.h"

namespace dg {

RideVerdict RideVerdict::judge(const LevelInfo_class& level, int currentLevel, int place) {
  RideVerdict verdict;
  verdict.currentLevel = currentLevel;
  if (level.AiCount <= kFewRiders) {
    verdict.won = place == 1;
    if (!verdict.won) return verdict;
    verdict.levelToUnlock = currentLevel + 1;
    verdict.unlockedLevels = currentLevel + 1;
  } else {
    verdict.won = place <= kLastWinningPlace;
    if (!verdict.won) return verdict;
    // Here levelToUnlock stays at the level just ridden while the other two go one further:
    // winning level 4 gives levelToUnlock 4, currentLevel 5 and unlockedLevels 5.
    verdict.levelToUnlock = currentLevel;
    verdict.currentLevel = currentLevel + 1;
    verdict.movedLevelOn = true;
    verdict.unlockedLevels = verdict.currentLevel;
    verdict.firstThree = place <= 3;
  }
  verdict.cash = cashForPlace(level, place);
  verdict.stars = starsForPlace(place);
  return verdict;
}

int RideVerdict::cashForPlace(const LevelInfo_class& level, int place) {
  if (place <= 0) return 0;
  switch (place) {
    case 1:
      return level.FirstReward;
    case 2:
      return level.SecondReward;
    case 3:
      return level.ThirdReward;
    default:
      return level.OnwardReward;
  }
}

int RideVerdict::starsForPlace(int place) {
  // Place 3 gives 4 - 3 = 1; place 6 gives -2, which the clamp raises to 0.
  return std::clamp(kMostStars + 1 - place, 0, kMostStars);
}

}  // namespace dg
