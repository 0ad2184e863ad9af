#pragma once
// One life icon of the knockout lives panel. Once its life is used up (Destroyed, set by the
// run controller) it shows the used-up state every time the panel is shown again.

#include "platform/core/Behaviour.h"

namespace dg {

class HealthPointDisabler : public Behaviour {
 public:
  bool Destroyed = false;

  void onEnable() override;
};

}  // namespace dg
