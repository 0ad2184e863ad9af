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
  onRelease.invoke();
  if (overButton) onClick.invoke();
}

void Button::click() {
  if (accepts()) onClick.invoke();
}

void Button::onDisable() { held_ = false; }

}  // namespace dg
