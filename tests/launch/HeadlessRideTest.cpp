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

class HeadlessRideRun : public ::testing::Test {
 protected:
  void SetUp() override {
    DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
  }
  nlohmann::json ride(int mode, int level, int& status) {
    LaunchOptions options;
    options.profileDir = state.profileDir().string();
    options.ride = RideChoice{mode, level};
    std::ostringstream out;
    status = runHeadlessRide(options, out);
    return nlohmann::json::parse(out.str());
  }
  testing::FreshRideState state;
};

// Race level 4: two laps of track 1 with four computer riders and the player in slot 5.
TEST_F(HeadlessRideRun, EveryComputerRiderCompletesItsLapsAndTheRideEndsWithThem) {
  int status = -1;
  const nlohmann::json line = ride(2, 4, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(line["mode"], 2);
  EXPECT_EQ(line["level"], 4);
  EXPECT_EQ(line["ended"], "ai-finished");
  ASSERT_EQ(line["aiRiders"].size(), 4u);
  double slowest = 0.0;
  for (const auto& rider : line["aiRiders"]) {
    EXPECT_EQ(rider["laps"], 2.0) << rider.dump();
    EXPECT_EQ(rider["maxLaps"], 2.0);
    ASSERT_TRUE(rider["finishTime"].is_number());
    slowest = std::max(slowest, rider["finishTime"].get<double>());
  }
  EXPECT_EQ(line["finishingOrder"].size(), 4u);
  EXPECT_NEAR(line["raceSeconds"].get<double>(), slowest, 0.05);
  EXPECT_EQ(line["player"]["finished"], false);
}

// Every mode of the command line has its ride; one beyond them (as a caller of the library
// could ask for) is refused without a line.
TEST_F(HeadlessRideRun, AModeWithoutARideSceneIsRefused) {
  LaunchOptions options;
  options.profileDir = state.profileDir().string();
  options.ride = RideChoice{6, 1};
  std::ostringstream out;
  EXPECT_EQ(runHeadlessRide(options, out), 1);
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace dg
