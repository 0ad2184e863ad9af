/*
 * Makes the menus usable by keyboard and gamepad: it handles the back button and selects a
 * sensible button when a canvas or the exit panel opens. Each lateUpdate compares the navigator's
 * canvas and the panel with what the previous frame recorded. keysUsed_ remembers whether keys or
 * a pointer were used last, so a screen opened by pointer gets no preselected button.
 */
#include "frontend/MenuControls.h"

#include "frontend/LevelSelectionUI_Controller.h"
#include "frontend/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"

namespace dg {

namespace {

constexpr std::string_view kMainMenu = "MainMenu_Canvas";
constexpr std::string_view kGamePlay = "GamePlay_Canvas";
// Has to match the index canvasIndex gives the level selection canvas, which is also its place in
// DefaultButtons.
constexpr int kLevelSelection = 4;

// The level list starts on the highest level the player can ride.
Button* highestUnlockedLevel() {
  const LevelSelectionUI_Controller* levels = LevelSelectionUI_Controller::Instance.get();
  if (!levels) return nullptr;
  const int index = LevelButton_Class::LU;
  // LU is -1 when nothing is unlocked; the null result leaves the caller with the canvas's
  // ordinary default button.
  if (index < 0 || index >= static_cast<int>(levels->LevelButton_Obj.size())) return nullptr;
  const Ref<SceneObject>& card = levels->LevelButton_Obj[static_cast<size_t>(index)].LevelBtn;
  return card ? card->getComponent<Button>() : nullptr;
}

std::string_view parentOf(std::string_view canvas) {
  return canvas == "LevelSelection_Canvas" ? "ModeSelection_Canvas" : kMainMenu;
}

}  // namespace

EventSystem& MenuControls::events() const {
  return scene().system<UiSystem>().events();
}

bool MenuControls::pressedNavigation() const {
  const Input& in = input();
  for (Key key :
       {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow, Key::Return, Key::Tab}) {
    if (in.getKeyDown(key)) return true;
  }
  for (GamepadButton b : {GamepadButton::DPadUp, GamepadButton::DPadDown, GamepadButton::DPadLeft,
                          GamepadButton::DPadRight, GamepadButton::South}) {
    if (in.getGamepadButtonDown(b)) return true;
  }
  const float x = in.getGamepadAxis(GamepadAxis::LeftX), y = in.getGamepadAxis(GamepadAxis::LeftY);
  // Compares squared lengths, so the stick counts beyond half deflection: 0.4 on both axes gives
  // 0.32 and passes. Unlike the key presses above, a held stick counts in every frame.
  return x * x + y * y > 0.25f;
}

void MenuControls::lateUpdate() {
  // A ride on the gameplay canvas has keys of its own (steering, pause, its quit question).
  if (!Navigator || Navigator->CanvasName == kGamePlay) return;
  const Input& in = input();
  // The pointer is checked before the keys, so when both are used in one frame the keys win.
  if (in.getMouseButtonDown(0) || in.touchCount() > 0) keysUsed_ = false;
  const bool navigated = pressedNavigation();
  if (navigated) keysUsed_ = true;
  // Has to run before exitWasOpen_ is overwritten below, since goBack reads the previous frame's
  // value.
  if (in.getButtonDown("Cancel")) goBack();
  const bool exitOpen = ExitPanel && ExitPanel->activeInHierarchy();
  const bool opened = Navigator->CanvasName != lastCanvas_ || exitOpen != exitWasOpen_;
  lastCanvas_ = Navigator->CanvasName;
  exitWasOpen_ = exitOpen;
  // The interface has already moved a choice that did not exist to its first button.
  if ((opened && keysUsed_) || (navigated && !hadChoice_)) chooseDefault();
  // Recorded last, so the next frame can tell whether a choice existed before its key press.
  hadChoice_ = events().selected() != nullptr;
}

// The open exit panel's button comes first, then the highest unlocked level on the level list,
// then the canvas's own default. An unknown canvas, or a button that does not accept presses,
// leaves the selection alone.
void MenuControls::chooseDefault() {
  const int canvas = UIReference_Class::canvasIndex(Navigator->CanvasName);
  if (canvas < 0) return;
  const bool exitOpen = ExitPanel && ExitPanel->activeInHierarchy();
  Button* button =
      exitOpen ? ExitDefaultButton.get() : DefaultButtons[static_cast<size_t>(canvas)].get();
  if (canvas == kLevelSelection && !exitOpen) {
    if (Button* highest = highestUnlockedLevel()) button = highest;
  }
  if (button && button->accepts()) events().select(button);
}

void MenuControls::goBack() {
  const std::string canvas = Navigator->CanvasName;
  if (canvas != kMainMenu) {
    // The level run's exit question belongs to the main menu only.
    if (ExitPanel) ExitPanel->setActive(false);
    Navigator->CanvasTransition_Func(std::string(parentOf(canvas)));
    return;
  }
  // Goes by the panel's state as last recorded, so a change made to it earlier in this frame does
  // not reverse the choice.
  if (exitWasOpen_) {
    Navigator->SpecialComandment_Func(MenuPanelName);
  } else {
    Navigator->SpecialComandment_Func(ExitPanel ? ExitPanel->name() : std::string());
  }
}

}  // namespace dg
