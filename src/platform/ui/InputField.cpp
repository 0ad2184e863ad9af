/*
 * Keeps an entry's text and focus and reports changes. Typing and backspace both go through
 * setText, which applies the limit and tells listeners only when the stored text differs. They act
 * only between focus and endEdit.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Scene.h"
#include "platform/ui/UiSystem.h"

namespace dg {

namespace {
// Length in characters of UTF-8 text, and the byte offset after n characters.
size_t utf8Offset(const std::string& s, size_t characters) {
  size_t i = 0;
  while (i < s.size() && characters > 0) {
    // Takes the lead byte, then its continuation bytes, so a cut never lands inside a character.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --characters;
  }
  return i;
}
}  // namespace

std::string InputField::limited(std::string s) const {
  if (characterLimit > 0) s.resize(utf8Offset(s, static_cast<size_t>(characterLimit)));
  return s;
}

void InputField::setText(const std::string& text) {
  std::string next = limited(text);
  if (next == text_) return;
  text_ = std::move(next);
  onValueChanged.invoke(text_);
}

void InputField::focus() {
  if (interactable && isActiveAndEnabled()) focused_ = true;
}

void InputField::typeText(const std::string& typed) {
  if (focused_) setText(text_ + typed);
}

void InputField::backspace() {
  if (!focused_ || text_.empty()) return;
  size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  setText(text_.substr(0, cut));
}

void InputField::endEdit() {
  if (!focused_) return;
  // Cleared before the listeners run, so an endEdit call from one of them returns at once.
  focused_ = false;
  onEndEdit.invoke(text_);
}

void InputField::onEnable() {
  scene().system<UiSystem>().inputFields().add(*this);
}

void InputField::onDisable() {
  // Disabling a focused field still reports onEndEdit.
  endEdit();
  scene().system<UiSystem>().inputFields().remove(*this);
}

}  // namespace dg
