/*
 * Advances the engine by calling its frame function over and over with the stored frame time.
 */
#include "platform/core/HeadlessDriver.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace dg {

void HeadlessDriver::step(int frames) {
  for (int i = 0; i < frames; ++i) engine_.frame(frameSeconds_);
}

void HeadlessDriver::runFor(float realSeconds) {
  // Rounds to the nearest whole frame, so 1 s at 0.02 s gives 50 frames despite float error.
  step(static_cast<int>(std::lround(realSeconds / frameSeconds_)));
}

bool HeadlessDriver::runUntil(const std::function<bool()>& done, float maxRealSeconds) {
  const double end = engine_.time().realtimePrecise() + maxRealSeconds;
  while (!done()) {
    // Checked after done(), so a condition that already holds succeeds without running a frame.
    if (engine_.time().realtimePrecise() >= end) return false;
    engine_.frame(frameSeconds_);
  }
  return true;
}

}  // namespace dg
