#pragma once
// A pressable element. Press and release are reported as they happen (for held controls such
// as throttle and brake); a click is a release over the button after a press on it. A button
// that is not interactable, disabled or inactive ignores all three.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace dg {

class Graphic;

class Button : public Component {
 public:
  bool interactable = true;
  // Tints applied to the element's graphic by state.
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // While chosen by keyboard or controller navigation.
  Color selectedColor{0.96f, 0.96f, 0.7f, 1};
  // The graphic the tints apply to; when empty, the graphic on the button's own object.
  Ref<Graphic> targetGraphic;

  Event<> onClick;
  Event<> onPress;
  Event<> onRelease;

  bool accepts() const { return interactable && isActiveAndEnabled(); }
  bool held() const { return held_; }
  bool selected() const { return selected_; }
  // The tint for the button's current state.
  Color stateColor() const;

  // Pointer or controller actions, also usable directly by tests.
  void press();
  void release(bool overButton = true);
  void click();
  // Set by the interface's navigation.
  void setSelected(bool on) { selected_ = on; }

  void onDisable() override;

 private:
  bool held_ = false;
  bool selected_ = false;
};

}  // namespace dg
