#pragma once
// Turns its object slowly about the vertical, in real time: the showroom's stage and the
// splash's bike.

#include "platform/core/Behaviour.h"

namespace dg {

class Turntable : public Behaviour {
 public:
  float degreesPerSecond = 9.0f;

  void update() override;
};

}  // namespace dg
