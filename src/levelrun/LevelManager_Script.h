#pragma once
// The levels of the scene's mode, in level order, and the record of the level being ridden.
// 0.1 s after it is created it picks the current level: the one in Constants::Current_Level
// when DirectBtnSelect is set (a restart, or a level chosen on the selection screen), else
// the highest unlocked one (LevelButton_Class::LU).
//
// A level number outside the list is logged as an error and the nearest level is played;
// Constants::Current_Level always names the record in CurrentLevel_OBJ afterwards.

#include <vector>

#include "platform/core/Behaviour.h"
#include "state/LevelInfo_class.h"

namespace dg {

class LevelManager_Script : public Behaviour {
 public:
  bool DirectBtnSelect = false;
  std::vector<LevelInfo_class> Level_OBJ;
  LevelInfo_class CurrentLevel_OBJ;

  void SetCurrentLevel();

  void awake() override;

 private:
  void LateAwake();
  int validIndex(int index, const char* source);
};

}  // namespace dg
