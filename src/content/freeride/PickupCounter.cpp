/*
 * Takes the gems out of the pickup total to get the coins; the remembered counts begin at -1, so
 * the first update writes even a zero.
 */
#include "content/freeride/PickupCounter.h"

#include <string>

#include "freeride/FreemodeManager.h"
#include "platform/ui/Text.h"

namespace dg {

void PickupCounter::update() {
  if (!pickups) return;
  const int gemCount = pickups->Gems_Acquired;
  const int coinCount = pickups->PickupsTaken - gemCount;
  if (gemCount != shownGems_ && gems) gems->text = std::to_string(gemCount);
  if (coinCount != shownCoins_ && coins) coins->text = std::to_string(coinCount);
  shownGems_ = gemCount;
  shownCoins_ = coinCount;
}

}  // namespace dg
