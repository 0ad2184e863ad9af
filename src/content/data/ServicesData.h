#pragma once
// The services' data (data/services/services.json): the remote values' key table with its
// defaults and the optional fetch address, the ad unit IDs (floor IDs first in each list) and
// how the built-in ad network treats each unit, the privacy-policy page, and the daily and
// timed reward tables. Read in one go; a fault throws DataError naming file and field.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/DailyRewards.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/RemoteConfig.h"

namespace dg {

struct AdUnitIds {
  std::vector<std::string> interstitial;
  std::string secondInterstitial;
  std::vector<std::string> rewarded;
  std::vector<std::string> banner;
  std::vector<std::string> rectangle;
  std::vector<std::string> appOpen;
};

class ServicesData {
 public:
  static constexpr const char* kFile = "services/services.json";

  std::vector<RemoteKeyRule> remoteRules;
  std::vector<std::pair<std::string, ConfigValue>> remoteDefaults;
  std::string remoteAddress;
  AdUnitIds adUnits;
  AdNetworkSettings adNetwork;
  std::string privacyPolicy;
  std::vector<RewardPrize> dailyRewards;
  std::vector<RewardPrize> timedRewards;
  int timedRewardHours = 4;

  static ServicesData load(const std::filesystem::path& folder);
  // From the data folder the game was started with (DataDirectory).
  static ServicesData load();
};

}  // namespace dg
