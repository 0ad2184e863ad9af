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
// order, a win leads on to the next, a loss is retried up to three times, and the
// progression bar's rewards come as their levels are first reached: stunt mode at level 3,
// gems at 5, helmet 2 at 8, bike 1 at 11 and suit 2 at 14. Whether the autopilot wins every
// level is the levels' and the autopilot's business: a campaign that stops must say where,
// after three losses there. The last line is the profile summary.
TEST(Campaign, TheRaceCampaignRidesTheLevelsInOrderWithTheirRewards) {
  DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
  const testing::FreshRideState state;
  LaunchOptions options;
  options.campaign = 2;
  options.profileDir = state.profileDir().string();
  std::ostringstream out;
  const int status = runHeadlessCampaign(options, out);
  ASSERT_TRUE(status == 0 || status == 3) << out.str();

  std::vector<nlohmann::json> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_GE(lines.size(), 16u);
  std::map<std::string, int> rewardAtLevel;  // reward -> the level its ride reached
  int expectedLevel = 1;
  int cash = 0, gems = 0, lossesInARow = 0;
  const size_t rides = lines.size() - (status == 3 ? 2 : 1);
  for (size_t i = 0; i < rides; ++i) {
    const nlohmann::json& ride = lines[i];
    ASSERT_EQ(ride["level"], expectedLevel) << ride.dump();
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
  if (status == 0) {
    EXPECT_EQ(expectedLevel, 16) << "every level won";
  } else {
    EXPECT_EQ(lossesInARow, 3);
    EXPECT_EQ(lines[rides],
              (nlohmann::json{
                  {"campaign", "stopped"}, {"mode", 2}, {"level", expectedLevel}, {"tries", 3}}));
  }
  std::map<std::string, int> expected;
  for (const auto& [reward, level] :
       std::map<std::string, int>{{"mode 4", 3}, {"helmet 2", 8}, {"bike 1", 11}, {"suit 2", 14}}) {
    if (level <= expectedLevel) expected[reward] = level;
  }
  EXPECT_EQ(rewardAtLevel, expected);
  const nlohmann::json& summary = lines.back();
  EXPECT_EQ(summary["levelsUnlocked"]["2"], expectedLevel);
  EXPECT_EQ(summary["cash"], cash);
  EXPECT_EQ(summary["gems"], gems);
  if (expectedLevel >= 5) {
    EXPECT_GE(gems, 5) << "the gems of level 5";
  }
}

}  // namespace
}  // namespace dg
