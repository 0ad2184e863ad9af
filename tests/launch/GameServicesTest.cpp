/*
 * Checks which file analytics events go to, then carries out whole headless runs and searches the
 * log they leave behind. Each run gets a fresh profile folder and keeps its log inside it, so the
 * events found come from that run alone.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "launch/CommandLine.h"
#include "launch/GameServices.h"
#include "launch/HeadlessRide.h"
#include "launch/HeadlessSummary.h"
#include "support/FreshRideState.h"
#include "support/TempDir.h"

namespace dg {
namespace {

TEST(GameServices, TheAnalyticsLogIsTheGivenFileElseInTheUsersStateFolder) {
  using P = std::filesystem::path;
  struct Case {
    std::optional<std::string> explicitFile, stateHome, home;
    std::optional<P> expected;
  };
  // A given file wins over both folders. A state folder that is relative or empty is passed over
  // in favour of .local/state under the home folder, and with nothing set there is no log file at
  // all.
  const Case cases[] = {
      {"/tmp/mine.jsonl", "/state", "/home/p", P("/tmp/mine.jsonl")},
      {std::nullopt, "/state", "/home/p", P("/state/dunegrit/analytics.jsonl")},
      {std::nullopt, "relative", "/home/p", P("/home/p/.local/state/dunegrit/analytics.jsonl")},
      {std::nullopt, "", "/home/p", P("/home/p/.local/state/dunegrit/analytics.jsonl")},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(analyticsLogFile(c.explicitFile, c.stateHome, c.home), c.expected)
        << c.stateHome.value_or("(unset)");
  }
}

TEST(GameServices, AHeadlessRunRecordsTheConsentPanelInTheGivenLog) {
  const testing::FreshRideState state;
  LaunchOptions options;
  options.headless = true;
  options.profileDir = state.profileDir().string();
  options.analyticsLog = (state.profileDir() / "events.jsonl").string();
  std::ostringstream out;
  // The log is read only after the run has returned with success.
  ASSERT_EQ(runHeadlessSummary(options, out), 0);
  const std::string log = testing::TempDir::read(*options.analyticsLog);
  EXPECT_NE(log.find(R"("event":"UserConsent_PanelOpened_With_UI_1","ui":1})"), std::string::npos)
      << log;
}

TEST(GameServices, TheFirstRideRecordsItsFirstTimeAndStartEvents) {
  const testing::FreshRideState state;
  LaunchOptions options;
  options.headless = true;
  options.profileDir = state.profileDir().string();
  options.analyticsLog = (state.profileDir() / "events.jsonl").string();
  options.ride = RideChoice{2, 1};
  // Nobody steers a headless ride, and the finish line event needs the player to arrive.
  options.autopilot = true;
  std::ostringstream out;
  ASSERT_EQ(runHeadlessRide(options, out), 0);
  const std::string log = testing::TempDir::read(*options.analyticsLog);
  for (const char* event : {"CutScene_Start_First_time_With_UI_1", "Level_1_With_UI_1_Start",
                            "RaceModeLevel_1_With_UI_1_FinishLine"}) {
    // The quotes on both sides demand the whole event name, so a longer name that merely contains
    // it does not count.
    EXPECT_NE(log.find(std::string("\"event\":\"") + event + "\""), std::string::npos)
        << event << " in " << log;
  }
}

}  // namespace
}  // namespace dg
