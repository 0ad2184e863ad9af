#include "platform/core/Random.h"

namespace dg {

int Random::range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(engine_);
}

float Random::value() {
  // Full 32-bit draw divided by its maximum, so both 0 and 1 can come out.
  return static_cast<float>(static_cast<double>(engine_()) / static_cast<double>(0xffffffffu));
}

float Random::range(float min, float max) {
  return min + (max - min) * value();
}

Vec3 Random::insideUnitSphere() {
  for (;;) {
    const Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vec3 Random::onUnitSphere() {
  for (;;) {
    const Vec3 p = insideUnitSphere();
    if (p.sqrMagnitude() > 1e-4f) return p.normalized();
  }
}

}  // namespace dg
