#pragma once
// Shows the rectangle banner (bottom left, medium rectangle) while its object is enabled.

#include "platform/core/Behaviour.h"

namespace dg {

class ShowRectangularBanner : public Behaviour {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace dg
