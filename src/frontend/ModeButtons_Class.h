#pragma once
// One mode button of the mode selection screen: the name the screen's select operations take,
// the mode number whose lock it shows, its lock overlay and highlight. While its mode is
// locked its button takes no press (the overlay says why, or offers the unlock).

#include <string>

#include "platform/core/Ref.h"

namespace dg {

class Button;
class SceneObject;

class ModeButtons_Class {
 public:
  std::string Button_Name;
  int Button_Value = 0;
  Ref<SceneObject> ButtonLocked;
  Ref<SceneObject> ButtonSelected;
  Ref<Button> ModeBtn;
  bool CheckForLocks = true;
  bool Selected = false;

  // Shows the lock overlay exactly while the mode is locked in the profile.
  void SetButtonLocks();
  // Current_Mode becomes the stored selected mode; the highlight shows.
  void SelectModeFunc();
  void DeSelectModeFunc();
};

}  // namespace dg
