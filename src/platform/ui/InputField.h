#pragma once
// A one-line text entry. While focused it takes typed text (up to characterLimit characters
// when that is above 0); submitting or losing focus ends the edit.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace dg {

class Text;

class InputField : public Component {
 public:
  int characterLimit = 0;
  bool interactable = true;
  Ref<Text> textComponent;  // shows the text
  Ref<Text> placeholder;    // shown while empty
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void setText(const std::string& text);

  bool focused() const { return focused_; }
  void focus();
  void typeText(const std::string& typed);
  void backspace();
  // Ends the edit (return pressed or focus moved elsewhere).
  void endEdit();

  void onEnable() override;
  void onDisable() override;

 private:
  std::string limited(std::string s) const;
  std::string text_;
  bool focused_ = false;
};

}  // namespace dg
