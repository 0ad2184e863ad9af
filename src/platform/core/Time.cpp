#include "platform/core/Time.h"

#include <algorithm>

namespace dg {

void Time::beginFrame(float realSeconds) {
  unscaledDeltaTime_ = std::max(0.0f, realSeconds);
  realTime_ += unscaledDeltaTime_;
  deltaTime_ = std::min(unscaledDeltaTime_, maximumDeltaTime_) * timeScale_;
  time_ += deltaTime_;
  ++frameCount_;
}

bool Time::beginFixedStep() {
  // A small tolerance keeps a frame of exactly one step from losing that step to rounding.
  if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-7) return false;
  fixedTime_ += fixedDeltaTime_;
  inFixedStep_ = true;
  ++fixedStepCount_;
  return true;
}

void Time::endFixedStep() {
  inFixedStep_ = false;
}

}  // namespace dg
