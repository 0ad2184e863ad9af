#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/data/DataDirectory.h"
#include "launch/CommandLine.h"
#include "launch/HeadlessRide.h"
#include "support/FreshRideState.h"
#include "support/TempDir.h"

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

// Rides given one after the other run in one process on one profile, each to its own end.
TEST_F(HeadlessRideRun, RepeatedRidesAreRiddenInTurnEachToItsFinish) {
  LaunchOptions options;
  options.profileDir = state.profileDir().string();
  options.autopilot = true;
  options.ride = RideChoice{2, 1};
  options.laterRides = {RideChoice{3, 1}, RideChoice{2, 1}};
  std::ostringstream out;
  EXPECT_EQ(runHeadlessRide(options, out), 0);
  std::istringstream lines(out.str());
  std::vector<nlohmann::json> rides;
  for (std::string line; std::getline(lines, line);) rides.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(rides.size(), 3u);
  const int modes[] = {2, 3, 2};
  for (size_t k = 0; k < rides.size(); ++k) {
    EXPECT_EQ(rides[k]["mode"], modes[k]) << k;
    EXPECT_EQ(rides[k]["level"], 1) << k;
    EXPECT_EQ(rides[k]["ended"], "player-finished") << k << ": " << rides[k].dump();
  }
}

// A seeded ride depends on its profile and seed alone. A new profile's first ride opens with
// the first day's introduction, so it is another ride than the ones after it; each of them
// comes out the same from the same profile.
TEST_F(HeadlessRideRun, ASeededRideComesOutTheSameFromTheSameProfile) {
  const auto rideOn = [](const std::filesystem::path& profile) {
    LaunchOptions options;
    options.profileDir = profile.string();
    options.autopilot = true;
    options.seed = 7;
    options.ride = RideChoice{2, 1};
    std::ostringstream out;
    runHeadlessRide(options, out);
    return out.str();
  };
  const std::string first = rideOn(state.profileDir());
  ASSERT_NE(first.find("\"ended\""), std::string::npos) << first;
  const testing::TempDir afterFirst;
  std::filesystem::copy(
      state.profileDir(), afterFirst.path(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::string firstAgain;
  {
    testing::FreshRideState fresh;
    firstAgain = rideOn(fresh.profileDir());
  }
  EXPECT_EQ(firstAgain, first) << "a new profile's first ride";
  const std::string second = rideOn(state.profileDir());
  EXPECT_EQ(rideOn(afterFirst.path()), second) << "the ride after the first";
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

// Without a lobby the command draws the PVP opponent as the lobby would, from the seeded
// source: one of the first four names, the same one again for the same seed.
TEST_F(HeadlessRideRun, APvpRideMeetsTheOpponentItsSeedDraws) {
  const auto opponentFor = [this](uint32_t seed) {
    testing::FreshRideState fresh;
    LaunchOptions options;
    options.profileDir = fresh.profileDir().string();
    options.seed = seed;
    options.seconds = 1.0f;
    options.ride = RideChoice{5, 1};
    std::ostringstream out;
    EXPECT_EQ(runHeadlessRide(options, out), 0);
    return nlohmann::json::parse(out.str())["pvp"]["opponent"].get<std::string>();
  };
  const std::vector<std::string> drawable = {"Gears", "Rock", "Forger", "Mac"};
  std::set<std::string> met;
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    const std::string opponent = opponentFor(seed);
    EXPECT_NE(std::find(drawable.begin(), drawable.end(), opponent), drawable.end()) << opponent;
    met.insert(opponent);
  }
  EXPECT_GT(met.size(), 1u) << "the seed chooses the opponent";
  EXPECT_EQ(opponentFor(3), opponentFor(3));
}

}  // namespace
}  // namespace dg
