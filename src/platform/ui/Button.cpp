/*
 * Turns press and release calls into events, with held_ pairing each release with an earlier
 * accepted press.
 */
#include "platform/ui/Button.h"

namespace dg {

void Button::press() {
  if (!accepts() || held_) return;
  held_ = true;
  onPress.invoke();
}

void Button::release(bool overButton) {
  if (!held_) return;
  held_ = false;
  if (!accepts()) return;
  // An onRelease handler may destroy the button, so self is tested before onClick is touched.
  const Ref<Button> self(this);
  onRelease.invoke();
  if (self && overButton) onClick.invoke();
}

void Button::click() {
  if (accepts()) onClick.invoke();
}

Color Button::stateColor() const {
  if (!accepts()) return disabledColor;
  if (held_) return pressedColor;
  return selected_ ? selectedColor : normalColor;
}

void Button::onDisable() {
  held_ = false;
  selected_ = false;
}

}  // namespace dg
