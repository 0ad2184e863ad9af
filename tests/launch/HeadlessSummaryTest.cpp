/*
 * Runs the headless summary twice on one fresh profile folder and expects the same exact JSON line
 * both times, so a first run that changed the stored profile would show up in the second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "launch/CommandLine.h"
#include "launch/HeadlessSummary.h"
#include "support/FreshRideState.h"

namespace dg {
namespace {

TEST(HeadlessSummary, SecondRunShowsTheSameFirstRunProfile) {
  const testing::FreshRideState state;
  const std::filesystem::path dir = state.profileDir();
  LaunchOptions options;
  options.profileDir = dir.string();
  std::ostringstream first, second;
  ASSERT_EQ(runHeadlessSummary(options, first), 0);
  ASSERT_EQ(runHeadlessSummary(options, second), 0);
  const std::string expected =
      R"({"bikesOwned":[0],"cash":0,"gems":0,"helmetsOwned":[[0],[0]],)"
      R"("levelsUnlocked":{"1":0,"2":1,"3":0,"4":1,"5":0},"modesUnlocked":[2],)"
      R"("suitsOwned":[[0],[0]]})"
      "\n";
  EXPECT_EQ(first.str(), expected);
  EXPECT_EQ(second.str(), expected);
  // Equal outputs alone would not prove that anything was saved, so the file is checked too.
  EXPECT_TRUE(std::filesystem::exists(dir / "profile.db"));
}

}  // namespace
}  // namespace dg
