#pragma once
// While enabled, listens to the timed rewards package's claims and writes each claimed
// reward's unit and amount to the log. It grants nothing.

#include <cstdint>

#include "platform/core/Behaviour.h"

namespace dg {

class IntegrationTimedRewards : public Behaviour {
 public:
  void onEnable() override;
  void onDisable() override;

 private:
  void OnClaimPrize(int index);
  uint64_t listener_ = 0;
};

}  // namespace dg
