/*
 * Runs one autopilot race through the command-line parser and the headless runner, then checks the
 * JSON it prints: the player finished, the time and top speed are plausible, and the profile gains
 * are there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "launch/CommandLine.h"
#include "launch/HeadlessRide.h"
#include "support/FreshRideState.h"

namespace dg {
namespace {

// `dunegrit --headless --ride 2:1 --autopilot`: the one JSON line of the ride.
TEST(AutopilotCommandLineTest, TheRideLineCarriesThePlayersRideAndTheProfileGains) {
  // Declared first, since dir refers into it and the ride uses that profile folder.
  const testing::FreshRideState state;
  const std::filesystem::path& dir = state.profileDir();
  const ParsedCommandLine parsed = parseCommandLine(
      {"--headless", "--ride", "2:1", "--autopilot", "--profile-dir", dir.string()});
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  std::ostringstream out;
  EXPECT_EQ(runHeadlessRide(parsed.options, out), 0);
  // parse throws on trailing text, so any output besides the one JSON value fails the test.
  const nlohmann::json line = nlohmann::json::parse(out.str());
  EXPECT_EQ(line["ended"], "player-finished");
  EXPECT_EQ(line["player"]["finished"], true);
  EXPECT_TRUE(line["player"]["place"].is_number());
  EXPECT_GT(line["player"]["time"].get<double>(), 30.0);
  EXPECT_GT(line["autopilot"]["maxSpeed"].get<double>(), 30.0);
  EXPECT_EQ(line["autopilot"]["crashes"], line["autopilot"]["respawns"]);
  EXPECT_TRUE(line["profile"]["cashGained"].is_number());
  EXPECT_TRUE(line["profile"]["levelsGained"].is_number());
}

}  // namespace
}  // namespace dg
