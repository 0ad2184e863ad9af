#pragma once
// What a claimed daily prize gives the player, by its unit, and the message that says so:
//   "Suit"                suit 1 for both riders from day 3 of the run on (nothing before)
//   "Red Sparrow Helmet"  helmet 1 for both riders
//   "Coins"               the prize's amount added to the cash ("You got {0} {1}!")
//   "Engine Upgrade", "Livery", "Pack Of Diamonds"  nothing (the message only)
//   any other unit        nothing, and no message

#include <string>

#include "platform/services/DailyRewards.h"

namespace dg {

class PlayerPrefsManager_Script;

struct DailyRewardGrant {
  // Applies the prize of day `day` (counted from 0) and returns its message, or empty.
  static std::string apply(const RewardPrize& prize, int day, PlayerPrefsManager_Script& profile);
};

}  // namespace dg
