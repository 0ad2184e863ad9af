#pragma once
// The menus' keys and controller buttons, beside the pointer and touch handling of the
// interface itself (arrows, d-pad and stick move the choice; Enter and A press it):
// - the first key or controller press with nothing chosen chooses the screen's default button
//   (DefaultButtons, by canvas index, and the highest unlocked level's card on level
//   selection; ExitDefaultButton while the exit question is open), and
//   a screen or the exit question opened from keys or a controller starts with its default
//   chosen;
// - "Cancel" (Escape, controller B) goes back a screen: level selection to mode selection, any
//   other screen to the main menu; on the main menu it opens the exit question, and closes it
//   when it is open. The level run in a menu scene opens the same exit question on Escape
//   wherever it is pressed; away from the main menu that is undone here.
// - on the gameplay canvas (a ride in the menu scene) the ride's own keys rule: nothing here.

#include <array>
#include <string>

#include "frontend/UIReference_Class.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Button;
class EventSystem;
class UIManager;

class MenuControls : public Behaviour {
 public:
  Ref<UIManager> Navigator;
  Ref<SceneObject> ExitPanel;
  Ref<Button> ExitDefaultButton;
  // The main menu's own panel, shown again when the exit question closes.
  std::string MenuPanelName;
  std::array<Ref<Button>, UIReference_Class::kCanvasCount> DefaultButtons;

  void lateUpdate() override;

 private:
  EventSystem& events() const;
  bool pressedNavigation() const;
  void chooseDefault();
  void goBack();

  bool keysUsed_ = false;
  bool exitWasOpen_ = false;
  bool hadChoice_ = false;
  std::string lastCanvas_;
};

}  // namespace dg
