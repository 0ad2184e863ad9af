#pragma once
// A value between a minimum and a maximum, set by dragging its handle. Setting the value
// clamps it (and rounds it with wholeNumbers) and reports a change to the listeners.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace dg {

class RectTransform;

class Slider : public Component {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v) { value_ = constrain(v); }
  float normalizedValue() const;
  void setNormalizedValue(float t);

 private:
  float constrain(float v) const;
  float value_ = 0.0f;
};

}  // namespace dg
