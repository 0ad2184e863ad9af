#pragma once
// Makes the button chosen by keys or a controller plain to see: a ring (the Ring object, a
// frame picture) is put over it and pulses gently; with nothing chosen it hides.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Button;
class RectTransform;

class SelectionRing : public Behaviour {
 public:
  static constexpr float kMargin = 12.0f;

  Ref<SceneObject> Ring;

  // The button the ring is on, if any.
  Button* target() const { return target_.get(); }

  void lateUpdate() override;

 private:
  void follow(Button* button);

  Ref<Button> target_;
};

}  // namespace dg
