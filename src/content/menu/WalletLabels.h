#pragma once
// Shows the profile's cash and gems each time its screen opens.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Text;

class WalletLabels : public Behaviour {
 public:
  Ref<Text> cash;
  Ref<Text> gems;

  void onEnable() override;
};

}  // namespace dg
