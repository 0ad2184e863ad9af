#pragma once
// Where sounds are heard from: spatial sources fade with their distance from this node and
// pan by which side of it they are on. With no enabled listener the main camera hears.

#include "platform/core/Component.h"

namespace dg {

class AudioListener : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace dg
