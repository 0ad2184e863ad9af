/*
 * Puts a level button into its open, video-unlock or locked state from the current mode's saved
 * progress, and records the chosen level in Constants along with its highlight.
 */
#include "frontend/LevelButton_Class.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

void LevelButton_Class::SetButtonLocks() {
  if (!CheckForLocks || !PlayerPrefsManager_Script::_Instance) return;
  const int u =
      PlayerPrefsManager_Script::_Instance->GetLevelsUnlocked_Func(Constants::Current_Mode);
  const bool open = Button_Value <= u;
  if (open) {
    if (ButtonLocked) ButtonLocked->setActive(false);
    if (ButtonVideoLock) ButtonVideoLock->setActive(false);
  } else if (Button_Value == u + 1) {
    // LU is shared by all buttons, and each one that is not open writes the same value: with u =
    // 3, button 4 lands here and sets LU to 2.
    LU = u - 1;
    if (ButtonVideoLock) ButtonVideoLock->setActive(true);
  } else {
    LU = u - 1;
    if (ButtonLocked) ButtonLocked->setActive(true);
    if (ButtonVideoLock) ButtonVideoLock->setActive(false);
  }
  // Without a Button component only the overlays show the lock state.
  if (Button* button = LevelBtn ? LevelBtn->getComponent<Button>() : nullptr) {
    button->interactable = open;
  }
}

void LevelButton_Class::SelectLevel_Func() {
  Constants::Current_Level = Button_Value;
  if (ButtonSelected) ButtonSelected->setActive(true);
  Selected = true;
}

void LevelButton_Class::DeSelectLevel_Func() {
  if (ButtonSelected) ButtonSelected->setActive(false);
  Selected = false;
}

}  // namespace dg
