#pragma once
// Keeps a banner placeholder object alive across scene loads; nothing more.

#include "platform/core/Behaviour.h"

namespace dg {

class BannerDummyBar : public Behaviour {
 public:
  void start() override;
};

}  // namespace dg
