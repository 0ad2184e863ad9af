#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/math/MathUtil.h"

namespace dg {

float Slider::constrain(float v) const {
  v = math::clamp(v, minValue, maxValue);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
  const float next = constrain(v);
  if (next == value_) return;
  value_ = next;
  onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::setNormalizedValue(float t) { setValue(math::lerpUnclamped(minValue, maxValue, t)); }

}  // namespace dg
