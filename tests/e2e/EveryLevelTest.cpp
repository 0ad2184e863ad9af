#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "content/data/DataDirectory.h"
#include "content/data/GameData.h"
#include "launch/CommandLine.h"
#include "launch/HeadlessRide.h"
#include "support/FreshRideState.h"

namespace dg {

void PrintTo(const RideChoice& ride, std::ostream* out) {
  *out << ride.mode << ":" << ride.level;
}

namespace {

const char* modeName(int mode) {
  return mode == 2 ? "Race" : mode == 3 ? "Knockout" : mode == 4 ? "Stunt" : "PVP";
}

// Every level of the race, knockout, stunt and PVP lists of the game's data.
std::vector<RideChoice> everyLevel() {
  DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
  const GameData data = GameData::load();
  std::vector<RideChoice> out;
  for (int mode : {2, 3, 4}) {
    const int count = static_cast<int>(data.levelsForMode(mode).size());
    for (int level = 1; level <= count; ++level) out.push_back({mode, level});
  }
  const int pvp = static_cast<int>(data.pvpLevels.levels.size());
  for (int level = 1; level <= pvp; ++level) out.push_back({5, level});
  return out;
}

// The jump and flip ramps and loops of a stunt level's layout.
int setPiecesOfStuntLevel(int level) {
  const GameData data = GameData::load();
  const StuntArenaData::Layout& layout = data.stuntArena.layouts.at(static_cast<size_t>(level - 1));
  return static_cast<int>(
      std::count_if(layout.ramps.begin(), layout.ramps.end(),
                    [](const StuntArenaData::Ramp& r) { return r.setPiece != SetPiece::None; }));
}

// The loops a lap race of a level passes on its way to the finish: each whole lap every loop of
// its track, a half lap those before the half finish.
int loopsPassedInLevel(int mode, int level) {
  const GameData data = GameData::load();
  int track = 0;
  float laps = 0.0f;
  if (mode == 5) {
    const PvpLevel& pvp = data.pvpLevels.levels.at(static_cast<size_t>(level - 1));
    track = pvp.TrackNo;
    laps = pvp.record.Laps;
  } else {
    const LevelInfo_class& info = data.levelsForMode(mode).at(static_cast<size_t>(level - 1));
    track = info.TrackNo;
    laps = info.Laps;
  }
  const TrackData& t = data.tracks.at(static_cast<size_t>(track - 1));
  const float whole = std::floor(laps);
  const auto beforeHalf = std::count_if(t.loops.begin(), t.loops.end(), [&](const auto& loop) {
    return t.halfFinishAt && loop.at < *t.halfFinishAt;
  });
  return static_cast<int>(whole) * static_cast<int>(t.loops.size()) +
         (laps > whole ? static_cast<int>(beforeHalf) : 0);
}

// `dunegrit --headless --ride MODE:LEVEL --autopilot` on a fresh profile: the autopilot rides
// the level from the scene's opening to the player's finish, whatever the place, and takes
// every set piece of a stunt course on its way.
class EveryLevelTest : public ::testing::TestWithParam<RideChoice> {
 protected:
  testing::FreshRideState state_;
};

TEST_P(EveryLevelTest, TheAutopilotFinishesIt) {
  const auto [mode, level] = GetParam();
  LaunchOptions options;
  options.headless = true;
  options.autopilot = true;
  options.profileDir = state_.profileDir().string();
  options.ride = RideChoice{mode, level};
  std::ostringstream out;
  ASSERT_EQ(runHeadlessRide(options, out), 0) << out.str();
  const nlohmann::json line = nlohmann::json::parse(out.str());
  EXPECT_EQ(line["mode"], mode);
  EXPECT_EQ(line["level"], level);
  EXPECT_EQ(line["ended"], "player-finished") << line.dump();
  EXPECT_EQ(line["player"]["finished"], true);
  EXPECT_EQ(line["autopilot"]["crashes"], line["autopilot"]["respawns"])
      << "every fall ended back on the bike";
  if (mode == 4) {
    EXPECT_EQ(line["setPieces"], setPiecesOfStuntLevel(level)) << line.dump();
  } else {
    EXPECT_GE(line["setPieces"], loopsPassedInLevel(mode, level)) << line.dump();
  }
  if (mode == 5) {
    // Two racers: the place decides the winner, and the next race rides the next level.
    ASSERT_EQ(line["aiRiders"].size(), 1u);
    const int place = line["player"]["place"];
    EXPECT_TRUE(place == 1 || place == 2) << place;
    EXPECT_EQ(line["pvp"]["winner"], place == 1 ? "player" : "opponent");
    EXPECT_EQ(line["result"]["won"], place == 1);
    EXPECT_EQ(line["pvp"]["nextLevel"], level % 10 + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelTest, ::testing::ValuesIn(everyLevel()),
                         [](const ::testing::TestParamInfo<RideChoice>& info) {
                           char number[8];
                           std::snprintf(number, sizeof number, "%02d", info.param.level);
                           return std::string(modeName(info.param.mode)) + number;
                         });

}  // namespace
}  // namespace dg
