#pragma once
// Shows the diamonds and coins taken in this ride on the riding screen, writing the labels
// only when a count changed.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class FreemodeManager;
class Text;

class PickupCounter : public Behaviour {
 public:
  Ref<FreemodeManager> pickups;
  Ref<Text> gems;
  Ref<Text> coins;

  void update() override;

 private:
  int shownGems_ = -1;
  int shownCoins_ = -1;
};

}  // namespace dg
