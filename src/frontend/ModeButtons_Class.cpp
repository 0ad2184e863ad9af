/*
 * Ties one mode button's overlay, highlight and pressability to the stored profile. Selection does
 * not pass a mode number: SelectModeFunc reads it back from the store, so the caller must write
 * ModeSelectionKey first.
 */
#include "frontend/ModeButtons_Class.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

void ModeButtons_Class::SetButtonLocks() {
  // With CheckForLocks off, or before the profile object exists, the overlay and the button stay
  // as they were.
  if (!CheckForLocks || !PlayerPrefsManager_Script::_Instance) return;
  const bool locked = PlayerPrefsManager_Script::_Instance->GetModeUnlocked_Func(Button_Value) == 0;
  if (ButtonLocked) ButtonLocked->setActive(locked);
  if (ModeBtn) ModeBtn->interactable = !locked;
}

void ModeButtons_Class::SelectModeFunc() {
  Constants::Current_Mode = Engine::current().store().getInt(Constants::ModeSelectionKey, 0);
  if (ButtonSelected) ButtonSelected->setActive(true);
  Selected = true;
}

void ModeButtons_Class::DeSelectModeFunc() {
  if (ButtonSelected) ButtonSelected->setActive(false);
  Selected = false;
}

}  // namespace dg
