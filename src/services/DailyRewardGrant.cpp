/*
 * Picks the grant by the prize's exact unit text, so a unit spelled differently grants nothing and
 * returns an empty message.
 */
#include "services/DailyRewardGrant.h"

#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

constexpr int kFirstSuitDay = 3;
constexpr int kRewardSuit = 1;
constexpr int kRewardHelmet = 1;

}  // namespace

std::string DailyRewardGrant::apply(const RewardPrize& prize, int day,
                                    PlayerPrefsManager_Script& profile) {
  const std::string& unit = prize.unit;
  if (unit == "Suit") {
    // Days count from 0, so the suit comes from the fourth day on; on day 2 nothing is unlocked,
    // and the message is still "You got Suit!".
    if (day >= kFirstSuitDay) {
      for (int rider : {0, 1}) profile.SetSuitUnlocked_Func(rider, kRewardSuit);
    }
  } else if (unit == "Red Sparrow Helmet") {
    for (int rider : {0, 1}) profile.SetHelmetUnlocked_Func(rider, kRewardHelmet);
  } else if (unit == "Coins") {
    profile.SetPlayerCash_Func(prize.reward);
    return "You got " + std::to_string(prize.reward) + " " + unit + "!";
  } else if (unit != "Engine Upgrade" && unit != "Livery" && unit != "Pack Of Diamonds") {
    return {};
  }
  return "You got " + unit + "!";
}

}  // namespace dg
