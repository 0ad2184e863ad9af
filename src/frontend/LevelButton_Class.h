#pragma once
// One level button of the level selection screen (level Button_Value, 1..15). With u the
// highest unlocked level of the current mode: levels up to u are open, level u + 1 offers its
// unlock by a rewarded video (ButtonVideoLock) and later ones are locked (ButtonLocked). A
// button that is not open takes no press itself (its video overlay does). LU is the index
// (level number - 1) of the highest unlocked level of the current mode, also written by the
// level run when a ride is set up.

#include <string>

#include "platform/core/Ref.h"

namespace dg {

class Button;
class SceneObject;

class LevelButton_Class {
 public:
  static inline int LU = 0;

  std::string Button_Name;
  int Button_Value = 0;
  Ref<SceneObject> ButtonSelected;
  Ref<SceneObject> ButtonLocked;
  Ref<SceneObject> ButtonVideoLock;
  Ref<SceneObject> LevelBtn;
  bool CheckForLocks = true;
  bool Selected = false;

  void SetButtonLocks();
  // Current_Level becomes this button's level; the highlight shows.
  void SelectLevel_Func();
  void DeSelectLevel_Func();
};

}  // namespace dg
