#include <gtest/gtest.h>

#include <optional>

#include "levelrun/RideVerdict.h"
#include "state/LevelInfo_class.h"

namespace dg {
namespace {

LevelInfo_class levelWith(int aiCount) {
  LevelInfo_class level;
  level.AiCount = aiCount;
  level.FirstReward = 3000;
  level.SecondReward = 2500;
  level.ThirdReward = 1500;
  level.OnwardReward = 500;
  return level;
}

struct Case {
  int aiCount;
  int place;
  bool won;
  int cash;
  int stars;
  int levelToUnlock;
  int unlockedLevels;
  int currentLevel;  // after a ride of level 4
  std::optional<bool> firstThree;
};

// Every ride here is of level 4.
constexpr Case kCases[] = {
    // ai  place  won    cash  stars  unlock  stored  level  firstThree
    {5, 1, true, 3000, 3, 4, 5, 5, true},
    {5, 2, true, 2500, 2, 4, 5, 5, true},
    {5, 3, true, 1500, 1, 4, 5, 5, true},
    {5, 5, true, 500, 0, 4, 5, 5, false},  // fifth of six still wins, without stars
    {9, 9, true, 500, 0, 4, 5, 5, false},
    {9, 10, false, 0, 0, 0, 0, 4, std::nullopt},
    {3, 4, true, 500, 0, 4, 5, 5, false},          // last of four wins with three riders
    {2, 1, true, 3000, 3, 5, 5, 4, std::nullopt},  // few riders: the level stays
    {2, 2, false, 0, 0, 0, 0, 4, std::nullopt},    // second of three loses
    {0, 1, true, 3000, 3, 5, 5, 4, std::nullopt},  // a stunt ride
};

TEST(RideVerdict, JudgesARideByTheNumberOfRidersAndThePlace) {
  for (const Case& c : kCases) {
    const RideVerdict v = RideVerdict::judge(levelWith(c.aiCount), 4, c.place);
    SCOPED_TRACE(testing::Message() << c.aiCount << " riders, place " << c.place);
    EXPECT_EQ(v.won, c.won);
    EXPECT_EQ(v.cash, c.cash);
    EXPECT_EQ(v.stars, c.stars);
    EXPECT_EQ(v.levelToUnlock, c.levelToUnlock);
    EXPECT_EQ(v.unlockedLevels, c.unlockedLevels);
    EXPECT_EQ(v.currentLevel, c.currentLevel);
    EXPECT_EQ(v.movedLevelOn, c.currentLevel != 4);
    EXPECT_EQ(v.firstThree, c.firstThree);
  }
}

TEST(RideVerdict, APlaceOfZeroOrBelowPaysNothing) {
  EXPECT_EQ(RideVerdict::cashForPlace(levelWith(5), 0), 0);
  EXPECT_EQ(RideVerdict::cashForPlace(levelWith(5), -1), 0);
  EXPECT_EQ(RideVerdict::cashForPlace(levelWith(5), 7), 500);
}

}  // namespace
}  // namespace dg
