#pragma once
// A value between a minimum and a maximum, set by dragging along it (left to right).
// Setting the value clamps it (and rounds it with wholeNumbers) and reports a change to the
// listeners. The fill rectangle spans from the left edge to the value and the handle sits at
// it (their horizontal anchors are set from the value).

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
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float t);

  void onEnable() override { placeFillAndHandle(); }

 private:
  float constrain(float v) const;
  void placeFillAndHandle();
  float value_ = 0.0f;
};

}  // namespace dg
