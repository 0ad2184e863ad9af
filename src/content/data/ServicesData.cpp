/*
 * Loads the services file in a single pass. ServicesData::load opens it in the given folder, fills
 * a local object section by section, with helpers for the repeated or larger shapes, and returns
 * it by value, so a failure on the way leaves the caller no half-filled data. The load without a
 * folder takes it from DataDirectory.
 */
#include "content/data/ServicesData.h"

#include "content/data/DataDirectory.h"
#include "content/data/DataNode.h"

namespace dg {

namespace {

// A unit-ID list: the two floor IDs and at least one default ID after them.
constexpr size_t kMinUnitIds = 3;
constexpr size_t kMaxUnitIds = 16;
constexpr float kMaxLatencySeconds = 30.0f;
constexpr float kMaxCardSeconds = 60.0f;

// The IDs keep the file's order, which matters because the floor IDs are told apart by coming
// first.
std::vector<std::string> unitList(const DataNode& ads, const char* key) {
  std::vector<std::string> ids;
  for (const DataNode& id : ads[key].elements(kMinUnitIds, kMaxUnitIds)) {
    ids.push_back(id.asString());
  }
  return ids;
}

// Each entry adds one rule and one default under the same key, so remoteRules and remoteDefaults
// stay equal in length and order.
void readRemoteValue(const DataNode& v, ServicesData& out) {
  RemoteKeyRule rule;
  rule.key = v.getString("key");
  const std::string kind = v.getString("kind");
  if (kind == "bool") {
    rule.kind = RemoteKeyRule::Kind::Bool;
    out.remoteDefaults.emplace_back(rule.key, ConfigValue::ofBool(v.getBool("default")));
  } else if (kind == "number") {
    rule.kind = RemoteKeyRule::Kind::Number;
    // min limits max, and both limit the default, so they are read in this order: with min 0 and
    // max 10, a default of 12 fails.
    rule.min = v.getFloat("min", -1e9f, 1e9f);
    rule.max = v.getFloat("max", rule.min, 1e9f);
    out.remoteDefaults.emplace_back(
        rule.key, ConfigValue::ofNumber(v.getFloat("default", rule.min, rule.max)));
  } else {
    v["kind"].fail("wants \"bool\" or \"number\", not \"" + kind + "\"");
  }
  out.remoteRules.push_back(rule);
}

void readAdNetwork(const DataNode& n, AdNetworkSettings& out) {
  out.initialiseSeconds = n.getFloat("initialiseSeconds", 0.0f, kMaxLatencySeconds);
  out.interstitialCloseAfterSeconds =
      n.getFloat("interstitialCloseAfterSeconds", 0.0f, kMaxCardSeconds);
  out.rewardedSeconds = n.getFloat("rewardedSeconds", 0.0f, kMaxCardSeconds);
  out.appOpenCloseAfterSeconds = n.getFloat("appOpenCloseAfterSeconds", 0.0f, kMaxCardSeconds);
  out.minSecondsBetweenInterstitials = n.getFloat("minSecondsBetweenInterstitials", 0.0f, 3600.0f);
  for (const DataNode& u : n["units"].elements(0, 256)) {
    out.units.push_back({u.getString("id"), u.getFloat("fillRate", 0.0f, 1.0f),
                         u.getFloat("latencySeconds", 0.0f, kMaxLatencySeconds)});
  }
}

// The bounds are on the number of entries; passing the same number twice, as the daily table does
// with 7, demands exactly that many.
std::vector<RewardPrize> prizes(const DataNode& list, size_t minCount, size_t maxCount) {
  std::vector<RewardPrize> out;
  for (const DataNode& p : list.elements(minCount, maxCount)) {
    out.push_back({p.getString("unit"), p.getInt("reward", 0, 1000000), p.getString("sprite")});
  }
  return out;
}

}  // namespace

ServicesData ServicesData::load(const std::filesystem::path& folder) {
  const DataNode root = DataNode::load(folder, kFile);
  ServicesData out;
  for (const DataNode& v : root["remoteValues"].elements(1, 32)) readRemoteValue(v, out);
  out.remoteAddress = root.getString("remoteAddress");
  const DataNode ads = root["ads"];
  // The struct is filled by position, so these must follow the field order of AdUnitIds; two
  // swapped lists would still compile.
  out.adUnits = {unitList(ads, "interstitial"), ads.getString("secondInterstitial"),
                 unitList(ads, "rewarded"),     unitList(ads, "banner"),
                 unitList(ads, "rectangle"),    unitList(ads, "appOpen")};
  readAdNetwork(root["adNetwork"], out.adNetwork);
  out.privacyPolicy = root.getString("privacyPolicy");
  if (!out.privacyPolicy.starts_with("https://")) {
    root["privacyPolicy"].fail("wants an https:// address");
  }
  out.dailyRewards = prizes(root["dailyRewards"], 7, 7);
  const DataNode timed = root["timedRewards"];
  out.timedRewardHours = timed.getInt("intervalHours", 1, 168);
  out.timedRewards = prizes(timed["rewards"], 1, 32);
  return out;
}

ServicesData ServicesData::load() {
  return load(DataDirectory::get());
}

}  // namespace dg
