// The data files as shipped: everything loads, and the level tables make a progression.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "ContentTestData.h"

namespace dg::testing {
namespace {

TEST(GameDataTest, EveryDataFileLoads) {
  const GameData& data = gameData();
  EXPECT_EQ(data.tracks.size(), 3u);
  EXPECT_EQ(data.stuntArena.layouts.size(), 10u);
  EXPECT_EQ(data.bikes.bikes.size(), 5u);
  EXPECT_GE(data.bikes.aiBikes.size(), 9u);
  EXPECT_EQ(data.raceLevels.size(), 15u);
  EXPECT_EQ(data.knockOutLevels.size(), 15u);
  EXPECT_EQ(data.stuntLevels.size(), 10u);
  // Comparing addresses proves that levelsForMode returns the table itself and not a copy. Mode 1
  // has no table and gives an empty list.
  EXPECT_EQ(&data.levelsForMode(3), &data.knockOutLevels);
  EXPECT_TRUE(data.levelsForMode(1).empty());
}

TEST(GameDataTest, RaceTableGrowsToNineRiders) {
  const auto& race = gameData().raceLevels;
  // Starting at 1 gives each level a predecessor. Equal counts are allowed; a drop is not.
  for (size_t i = 1; i < race.size(); ++i)
    EXPECT_GE(race[i].AiCount, race[i - 1].AiCount) << "level " << i + 1;
  EXPECT_EQ(race.back().AiCount, 9);
  // 0.5 has an exact binary form, so comparing floats with == is sound here.
  const bool halfLaps = std::any_of(race.begin(), race.end(),
                                    [](const LevelInfo_class& l) { return l.Laps == 0.5f; });
  EXPECT_TRUE(halfLaps);
}

TEST(GameDataTest, RewardsGrowWithTheLevel) {
  const GameData& data = gameData();
  for (int mode : {2, 3, 4}) {
    const auto& levels = data.levelsForMode(mode);
    for (size_t i = 1; i < levels.size(); ++i) {
      EXPECT_GE(levels[i].FirstReward, levels[i - 1].FirstReward)
          << "mode " << mode << " level " << i + 1;
    }
  }
}

TEST(GameDataTest, EveryKnockOutLevelRidesItsOwnHurdleLayout) {
  std::set<std::pair<int, int>> used;
  for (const LevelInfo_class& l : gameData().knockOutLevels) {
    // insert reports false when the pair is already there. Layout 2 may be used on tracks 1 and 2,
    // but a second level with track 1 and layout 2 fails.
    EXPECT_TRUE(used.insert({l.TrackNo, l.HurdleValue}).second)
        << l.Level_Name << " repeats a layout";
  }
}

TEST(GameDataTest, EveryTrackIsUsedInRaceAndKnockOut) {
  for (int mode : {2, 3}) {
    std::set<int> tracks;
    for (const LevelInfo_class& l : gameData().levelsForMode(mode)) tracks.insert(l.TrackNo);
    // Comparing whole sets catches an unused track as well as a number outside 1 to 3.
    EXPECT_EQ(tracks, (std::set<int>{1, 2, 3})) << "mode " << mode;
  }
}

// Each track has its own length and climb, so the three ride differently.
TEST(GameDataTest, TracksDifferInLengthAndClimb) {
  struct Shape {
    float length, climb;
  };
  std::vector<Shape> shapes;
  for (const TrackData& t : gameData().tracks) {
    const RoadSurface road = t.surface();
    // The extreme starting values make the first sample set both. Climb is highest minus lowest,
    // not total ascent: heights 0, 20, 10 give 20.
    float low = 1e9f, high = -1e9f;
    for (float s = 0; s < road.length(); s += 5.0f) {
      low = std::min(low, road.frameAt(s).position.y);
      high = std::max(high, road.frameAt(s).position.y);
    }
    shapes.push_back({road.length(), high - low});
  }
  for (size_t a = 0; a < shapes.size(); ++a) {
    // Starting at a + 1 visits each pair once: 0-1, 0-2 and 1-2 for three tracks.
    for (size_t b = a + 1; b < shapes.size(); ++b) {
      EXPECT_GT(std::fabs(shapes[a].length - shapes[b].length), 150.0f)
          << "tracks " << a + 1 << " and " << b + 1;
      EXPECT_GT(std::fabs(shapes[a].climb - shapes[b].climb), 5.0f)
          << "tracks " << a + 1 << " and " << b + 1;
    }
  }
}

}  // namespace
}  // namespace dg::testing
