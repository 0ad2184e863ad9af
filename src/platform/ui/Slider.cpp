/*
 * Holds a value within its range and turns it into anchors for the fill and handle. setValue tells
 * listeners only when the constrained value differs, while setValueWithoutNotify places the parts
 * silently.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/math/MathUtil.h"
#include "platform/ui/RectTransform.h"

namespace dg {

float Slider::constrain(float v) const {
  v = math::clamp(v, minValue, maxValue);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
  const float next = constrain(v);
  if (next == value_) return;
  value_ = next;
  placeFillAndHandle();
  onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
  value_ = constrain(v);
  placeFillAndHandle();
}

void Slider::placeFillAndHandle() {
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0.0f;
    fill->anchorMax.x = t;
  }
  if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

float Slider::normalizedValue() const {
  // An empty range gives 0 instead of dividing by zero; 3 in 2..6 gives 0.25.
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::setNormalizedValue(float t) {
  setValue(math::lerpUnclamped(minValue, maxValue, t));
}

}  // namespace dg
