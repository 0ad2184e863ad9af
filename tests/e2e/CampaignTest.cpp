#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "content/data/DataDirectory.h"
#include "launch/CommandLine.h"
#include "launch/HeadlessCampaign.h"
#include "support/FreshRideState.h"

namespace dg {
namespace {

// `dunegrit --campaign 2` from a fresh profile: the autopilot rides the race levels in
// order, a win leads on to the next, a loss (or a ride stuck until the time limit) is
// retried up to three times, and the progression bar's rewards come as their levels are
// first reached: stunt mode at level 3, gems at 5, helmet 2 at 8, bike 1 at 11 and suit 2
// at 14. The autopilot rides well enough to win every level within its three tries. The
// last line is the profile summary.
TEST(Campaign, TheRaceCampaignRidesTheLevelsInOrderWithTheirRewards) {
  DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
  const testing::FreshRideState state;
  LaunchOptions options;
  options.campaign = 2;
  options.profileDir = state.profileDir().string();
  std::ostringstream out;
  const int status = runHeadlessCampaign(options, out);
  ASSERT_EQ(status, 0) << out.str();

  std::vector<nlohmann::json> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_GE(lines.size(), 16u);
  std::map<std::string, int> rewardAtLevel;  // reward -> the level its ride reached
  int expectedLevel = 1;
  int cash = 0, gems = 0, lossesInARow = 0;
  const size_t rides = lines.size() - 1;
  for (size_t i = 0; i < rides; ++i) {
    const nlohmann::json& ride = lines[i];
    ASSERT_EQ(ride["level"], expectedLevel) << ride.dump();
    if (!ride.contains("result")) {
      EXPECT_EQ(ride["ended"], "time-limit") << "only a ride that never ends has no result";
      EXPECT_EQ(ride["try"], ++lossesInARow);
      continue;
    }
    const nlohmann::json& gained = ride["profile"];
    cash += gained["cashGained"].get<int>();
    gems += gained["gemsGained"].get<int>();
    if (!ride["result"]["won"].get<bool>()) {
      EXPECT_EQ(gained["cashGained"], 0);
      EXPECT_EQ(gained["levelsGained"], 0);
      EXPECT_EQ(ride["try"], ++lossesInARow);
      continue;
    }
    lossesInARow = 0;
    EXPECT_GT(gained["cashGained"].get<int>(), 0);
    for (const auto& reward : gained["unlocked"]) rewardAtLevel[reward] = expectedLevel + 1;
    ++expectedLevel;
  }
  EXPECT_EQ(expectedLevel, 16) << "every level won";
  EXPECT_EQ(rewardAtLevel, (std::map<std::string, int>{
                               {"mode 4", 3}, {"helmet 2", 8}, {"bike 1", 11}, {"suit 2", 14}}));
  const nlohmann::json& summary = lines.back();
  EXPECT_EQ(summary["levelsUnlocked"]["2"], expectedLevel);
  EXPECT_EQ(summary["cash"], cash);
  EXPECT_EQ(summary["gems"], gems);
  EXPECT_GE(gems, 5) << "the gems of level 5";
}

}  // namespace
}  // namespace dg
