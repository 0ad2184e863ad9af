#pragma once
// The rules of a finished ride of the level run, as a plain function of the level record and
// the final place (place 1 is first; a stunt ride always finishes first):
// - with fewer than three computer riders only first place wins; the win unlocks the level
//   after this one and leaves Constants::Current_Level where it is;
// - with three or more, any place up to 9 wins; the win moves Current_Level on to the next
//   level and unlocks it, and whether the place was in the first three is noted;
// - a win pays the level's reward for the place (first, second, third, any other; nothing
//   for a place of 0 or below) and earns 4 - place stars (three for first, none below third).
// A loss pays, unlocks and moves nothing.

#include <optional>

namespace dg {

class LevelInfo_class;

struct RideVerdict {
  // The largest number of computer riders for which only first place wins.
  static constexpr int kFewRiders = 2;
  // The last place that still wins against three or more computer riders.
  static constexpr int kLastWinningPlace = 9;
  static constexpr int kMostStars = 3;

  bool won = false;
  int cash = 0;
  int stars = 0;
  // What the results screen keeps as LevelToUnlock (0 on a loss).
  int levelToUnlock = 0;
  // The mode's unlocked level count the win stores (0 on a loss: nothing is stored).
  int unlockedLevels = 0;
  // Constants::Current_Level after the ride, and whether the win moved it on.
  int currentLevel = 0;
  bool movedLevelOn = false;
  // Whether a win against three or more riders ended in the first three; none where the
  // rules leave the previous value.
  std::optional<bool> firstThree;

  static RideVerdict judge(const LevelInfo_class& level, int currentLevel, int place);
  static int cashForPlace(const LevelInfo_class& level, int place);
  static int starsForPlace(int place);
};

}  // namespace dg
