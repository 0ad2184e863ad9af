/*
 * Passes argument lists to parseCommandLine and checks what comes back, without starting a game.
 * The result carries both options and an error text, and the options count only when that text is
 * empty. Besides single options, the tests cover rules between them, such as which rides may be
 * repeated and which options need a certain kind of ride.
 */
#include <gtest/gtest.h>

#include "launch/CommandLine.h"

namespace dg {
namespace {

// Returns a reference into its argument. The callers pass a temporary and read a member within the
// same expression, which is valid; keeping the reference for a later statement would leave it
// dangling. EXPECT is needed here, since ASSERT cannot be used in a function that returns a value.
const LaunchOptions& optionsOf(const ParsedCommandLine& parsed) {
  EXPECT_EQ(parsed.error, "");
  return parsed.options;
}

TEST(CommandLine, ReadsEveryOption) {
  const auto parsed = parseCommandLine(
      {"--headless", "--ride", "3:12", "--autopilot", "--seed", "99", "--profile-dir", "/tmp/x",
       "--screenshot", "a.png", "--frames", "30", "--analytics-log", "/tmp/events.jsonl",
       "--ui-variant", "2", "--bench-startup", "--seconds", "300"});
  ASSERT_EQ(parsed.error, "");
  const LaunchOptions& o = parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.autopilot);
  // Stops the test if there is no ride, because the next lines dereference the optional.
  ASSERT_TRUE(o.ride);
  EXPECT_EQ(o.ride->mode, 3);
  EXPECT_EQ(o.ride->level, 12);
  EXPECT_EQ(o.seed, 99u);
  EXPECT_EQ(o.profileDir, "/tmp/x");
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(parseCommandLine({"--campaign", "4"}).options.campaign, 4);
  EXPECT_EQ(o.analyticsLog, "/tmp/events.jsonl");
  EXPECT_EQ(o.uiVariant, 2);
  EXPECT_TRUE(o.benchStartup);
  EXPECT_EQ(o.seconds, 300.0f);
  EXPECT_FALSE(o.touchButtons);
  EXPECT_TRUE(parseCommandLine({"--touch-buttons"}).options.touchButtons);
  EXPECT_TRUE(parseCommandLine({"--ride", "4:2", "--from-menu"}).options.fromMenu);
  EXPECT_FALSE(o.touchBike);
  EXPECT_TRUE(optionsOf(parseCommandLine({"--ride", "1:1", "--bike-style", "touch"})).touchBike);
  EXPECT_FALSE(optionsOf(parseCommandLine({"--ride", "1:1", "--bike-style", "profile"})).touchBike);
}

// Nobody is at the window of a screenshot or a measuring run: its ad cards close themselves.
TEST(CommandLine, ScreenshotsAndMeasuringRunsAreUnattended) {
  EXPECT_TRUE(optionsOf(parseCommandLine({"--screenshot", "a.png"})).unattended);
  EXPECT_TRUE(
      optionsOf(parseCommandLine({"--ui-variant", "2", "--bench-frames", "60"})).unattended);
  // The variant alone does not make a run unattended, so in the case above it is --bench-frames
  // that does.
  EXPECT_FALSE(optionsOf(parseCommandLine({"--ui-variant", "2"})).unattended);
  EXPECT_TRUE(optionsOf(parseCommandLine({"--bench-startup"})).unattended);
}

TEST(CommandLine, RepeatedRidesFollowEachOtherHeadlessAndAreRefusedForTheWindow) {
  // --headless stands between the rides on purpose: its position must not matter. The first ride,
  // 2:1, goes to ride, while 4:3 and the second 2:1 go to laterRides in the order given, with the
  // duplicate kept.
  const auto headless =
      parseCommandLine({"--ride", "2:1", "--headless", "--ride", "4:3", "--ride", "2:1"});
  ASSERT_EQ(headless.error, "");
  ASSERT_TRUE(headless.options.ride);
  EXPECT_EQ(headless.options.ride->level, 1);
  ASSERT_EQ(headless.options.laterRides.size(), 2u);
  EXPECT_EQ(headless.options.laterRides[0].mode, 4);
  EXPECT_EQ(headless.options.laterRides[0].level, 3);
  EXPECT_EQ(headless.options.laterRides[1].mode, 2);

  const auto windowed = parseCommandLine({"--ride", "2:1", "--ride", "2:2"});
  EXPECT_NE(windowed.error.find("--ride is given 2 times"), std::string::npos) << windowed.error;

  // Mode 1 is the free ride, which is refused among repeated rides even when headless.
  const auto withFreeRide = parseCommandLine({"--headless", "--ride", "2:1", "--ride", "1:1"});
  EXPECT_NE(withFreeRide.error.find("free ride"), std::string::npos) << withFreeRide.error;
}

TEST(CommandLine, RejectsBadArguments) {
  struct Case {
    std::vector<std::string> args;
    // Only a part of the message, so the wording around it may change without breaking the row.
    std::string error;
  } cases[] = {
      {{"--ride", "6:1"}, "--ride wants MODE:LEVEL"},
      {{"--ride", "2"}, "--ride wants MODE:LEVEL"},
      {{"--ride", "2:0"}, "--ride wants MODE:LEVEL"},
      {{"--ride", "2:1x"}, "--ride wants MODE:LEVEL"},
      {{"--seed", "-1"}, "--seed wants"},
      {{"--frames", "0"}, "--frames wants"},
      {{"--seconds", "0"}, "--seconds wants"},
      {{"--seconds", "2.5"}, "--seconds wants"},
      {{"--profile-dir"}, "--profile-dir needs a value"},
      {{"--fly"}, "unknown option '--fly'"},
      {{"--ui-variant", "3"}, "--ui-variant wants 1 or 2"},
      {{"--ui-variant", "one"}, "--ui-variant wants 1 or 2"},
      {{"--campaign", "1"}, "--campaign wants a mode with levels"},
      {{"--campaign", "5"}, "--campaign wants a mode with levels"},
      {{"--from-menu"}, "--from-menu wants a race, knockout or stunt --ride"},
      {{"--ride", "1:1", "--from-menu"}, "--from-menu wants"},
      {{"--ride", "5:1", "--from-menu"}, "--from-menu wants"},
      {{"--headless", "--ride", "2:1", "--from-menu"}, "--from-menu wants"},
      {{"--ride", "1:1", "--bike-style", "bmx"}, "--bike-style wants profile or touch"},
      {{"--ride", "1:1", "--bike-style"}, "--bike-style needs a value"},
      {{"--bike-style", "touch"}, "--bike-style touch wants a free ride"},
      {{"--ride", "2:1", "--bike-style", "touch"}, "--bike-style touch wants a free ride"},
      {{"--headless", "--ride", "1:1", "--bike-style", "touch", "--autopilot"},
       "does not take --autopilot"},
  };
  for (const Case& c : cases) {
    const auto parsed = parseCommandLine(c.args);
    // An accepted command line has an empty error, in which no expected text is found, so wrongly
    // accepted arguments fail here too.
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
  }
}

}  // namespace
}  // namespace dg
