#pragma once
// Makes a pickup's sparkle a short burst: once its effect has emitted for kBurst seconds it
// stops, and the sparks already out fly on.

#include "platform/core/Behaviour.h"

namespace dg {

class PickupSparkle : public Behaviour {
 public:
  static constexpr float kBurst = 0.15f;

  void update() override;

 private:
  float emitting_ = 0.0f;
};

}  // namespace dg
