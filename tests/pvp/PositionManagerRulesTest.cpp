#include <gtest/gtest.h>

#include "pvp/PositionManager.h"

namespace dg {
namespace {

using Progress = PositionManager::Progress;

const Vec3 kNextPoint{0, 0, 100};

TEST(PositionManagerPlace, CountsOpponentsAheadOnLapsPointsAndDistance) {
  const Progress player{1.0f, 3, {0, 0, 90}};  // 10 m from its next point
  const std::vector<Progress> opponents = {
      {0.0f, 7, {0, 0, 0}},   // a lap behind: beaten
      {2.0f, 0, {0, 0, 0}},   // a lap ahead: not beaten
      {1.0f, 2, {0, 0, 99}},  // same lap, heading for an earlier point: beaten
      {1.0f, 4, {0, 0, 0}},   // same lap, heading for a later point: not beaten
      {1.0f, 3, {0, 0, 80}},  // same point, 20 m away: beaten
      {1.0f, 3, {0, 0, 95}},  // same point, 5 m away: not beaten
  };
  EXPECT_EQ(PositionManager::PlaceAmong(player, opponents, kNextPoint), 4);
}

TEST(PositionManagerPlace, AnEqualDistanceCountsForTheOpponent) {
  const Progress player{1.0f, 2, {3, 0, 100}};
  const std::vector<Progress> opponent = {{1.0f, 2, {-3, 0, 100}}};
  EXPECT_EQ(PositionManager::PlaceAmong(player, opponent, kNextPoint), 2);
}

TEST(PositionManagerPlace, BeatingEveryoneIsFirstAndLosingToAllIsLast) {
  const std::vector<Progress> field(9, Progress{1.0f, 5, {0, 0, 0}});
  EXPECT_EQ(PositionManager::PlaceAmong({2.0f, 0, {}}, field, kNextPoint), 1);
  EXPECT_EQ(PositionManager::PlaceAmong({0.0f, 9, {}}, field, kNextPoint), 10);
}

struct ClockCase {
  float seconds;
  const char* text;
};

class RaceClockText : public ::testing::TestWithParam<ClockCase> {};

// The seconds are shown as minutes of a time span: minutes, seconds, sixtieths.
TEST_P(RaceClockText, ReadsMinutesSecondsAndSixtieths) {
  EXPECT_EQ(PositionManager::ClockText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceClockText,
                         ::testing::Values(ClockCase{0.0f, "00:00:00"},
                                           ClockCase{75.5f, "01:15:30"},
                                           ClockCase{59.75f, "00:59:45"},
                                           ClockCase{0.5f, "00:00:30"},
                                           ClockCase{1439.0f, "23:59:00"},
                                           ClockCase{1440.0f, "00:00:00"},  // restarts after 24 min
                                           ClockCase{1500.25f, "01:00:15"}));

TEST(PositionManagerLabels, LapsArePlainDecimalNumbers) {
  EXPECT_EQ(PositionManager::LapNumberText(1.0f), "1");
  EXPECT_EQ(PositionManager::LapNumberText(0.5f), "0.5");
  EXPECT_EQ(PositionManager::LapNumberText(3.0f), "3");
}

}  // namespace
}  // namespace dg
