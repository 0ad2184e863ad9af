/*
 * Advances a damped spring by one time step, carrying its speed in the caller's velocity.
 */
#include "platform/math/MathUtil.h"

namespace dg::math {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) by a polynomial: x = 1 gives 1 / 2.715, about 0.368.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = clamp(current - target, -maxChange, maxChange);
  // A far target is swapped for one maxChange away, which limits the pull.
  const float clampedTarget = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = clampedTarget + (change + temp) * decay;
  // Never overshoot the original target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    // Gives 0 for a nonzero dt, so the next call starts from rest.
    velocity = (result - target) / dt;
  }
  return result;
}

}  // namespace dg::math
