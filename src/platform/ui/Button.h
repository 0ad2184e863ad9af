#pragma once
// A pressable element. Press and release are reported as they happen (for held controls such
// as throttle and brake); a click is a release over the button after a press on it. A button
// that is not interactable, disabled or inactive ignores all three.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"

namespace dg {

class Button : public Component {
 public:
  bool interactable = true;
  // Tints applied to the element's graphic by state.
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  Event<> onClick;
  Event<> onPress;
  Event<> onRelease;

  bool accepts() const { return interactable && isActiveAndEnabled(); }
  bool held() const { return held_; }

  // Pointer or controller actions, also usable directly by tests.
  void press();
  void release(bool overButton = true);
  void click();

  void onDisable() override;

 private:
  bool held_ = false;
};

}  // namespace dg
