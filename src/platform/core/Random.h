#pragma once
// Seeded random source with the engine's range rules: whole numbers exclude the upper bound,
// decimals include both bounds.

#include <cstdint>
#include <random>

#include "platform/math/Vec3.h"

namespace dg {

class Random {
 public:
  explicit Random(uint32_t seed = 1) : engine_(seed) {}

  void seed(uint32_t s) { engine_.seed(s); }

  // A whole number in [min, max); min when max <= min.
  int range(int min, int max);
  // A decimal in [min, max].
  float range(float min, float max);
  // A decimal in [0, 1].
  float value();
  // A point inside the unit sphere and a direction on it.
  Vec3 insideUnitSphere();
  Vec3 onUnitSphere();

 private:
  std::mt19937 engine_;
};

}  // namespace dg
