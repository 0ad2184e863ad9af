/*
 * Runs whole free rides through the headless entry point and judges them by the one JSON line they
 * print. One test fills the launch options by hand and checks the ride's takings against the
 * profile; the other goes through the command-line parser, so that the bike style flag is covered
 * as well. Each uses a fresh profile directory, which lets the gains be compared with the ride's
 * own counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/data/DataDirectory.h"
#include "launch/CommandLine.h"
#include "launch/HeadlessRide.h"
#include "support/FreshRideState.h"

namespace dg {
namespace {

// `--headless --ride 1:1 --autopilot --seconds 300`, as the command line runs it.
TEST(FreeRide, FiveMinutesWithTheAutopilotTakeWholeLayoutsAndPayThemIntoTheProfile) {
  DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
  testing::FreshRideState state;
  LaunchOptions options;
  options.profileDir = state.profileDir().string();
  options.ride = RideChoice{1, 1};
  options.autopilot = true;
  // Long enough for two ad breaks but not three: at 121 s apart they come at roughly 121 s and 242
  // s, and the next would be due near 363 s.
  options.seconds = 300.0f;
  std::ostringstream out;
  ASSERT_EQ(runHeadlessRide(options, out), 0);
  const nlohmann::json line = nlohmann::json::parse(out.str());
  EXPECT_EQ(line["mode"], 1);
  EXPECT_EQ(line["ended"], "time-limit");
  EXPECT_DOUBLE_EQ(line["simulatedSeconds"].get<double>(), 300.0);
  EXPECT_GE(line["layoutsCompleted"].get<int>(), 1) << line.dump();
  EXPECT_GE(line["diamonds"].get<int>(), 1);
  EXPECT_EQ(line["profile"]["cashGained"], line["coins"]) << "a coin is one cash";
  EXPECT_EQ(line["profile"]["gemsGained"], line["diamonds"]) << "a diamond is one gem";
  EXPECT_EQ(line["pickups"].get<int>(), line["coins"].get<int>() + line["diamonds"].get<int>());
  // Breaks fall due 121 s after the set-up and 121 s after each continue.
  EXPECT_EQ(line["adBreaks"], 2);
  // Without the skip, the introduction would take some 26 s off the 300 and leave the ride well
  // short of 290.
  EXPECT_GT(line["rideSeconds"].get<double>(), 290.0) << "the introduction was skipped";
}

// `--headless --ride 1:1 --bike-style touch --seconds 20`: the ride is on the touch-input bike
// from the end of its introduction.
TEST(FreeRide, TheTouchBikeStyleRidesTheTouchInputBikeFromTheStart) {
  DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
  testing::FreshRideState state;
  const ParsedCommandLine parsed =
      parseCommandLine({"--headless", "--ride", "1:1", "--bike-style", "touch", "--seconds", "20",
                        "--profile-dir", state.profileDir().string()});
  ASSERT_EQ(parsed.error, "");
  std::ostringstream out;
  ASSERT_EQ(runHeadlessRide(parsed.options, out), 0);
  const nlohmann::json line = nlohmann::json::parse(out.str());
  EXPECT_EQ(line["ended"], "time-limit");
  EXPECT_EQ(line["bikeStyles"]["ridingAtEnd"], "touchBike") << line.dump();
  // Compared with exactly zero: a single frame ridden on the profile's bike would already show up
  // here.
  EXPECT_EQ(line["bikeStyles"]["profileBikeMetres"].get<float>(), 0.0f)
      << "the profile's bike is put away before the ride's first metre";
}

}  // namespace
}  // namespace dg
