/*
 * Turns a level number into the record to ride, by way of a zero-based index kept inside the list.
 * SetCurrentLevel() must run before a ride is set up, because other code reads CurrentLevel_OBJ.
 */
#include "levelrun/LevelManager_Script.h"

#include <stdexcept>
#include <string>

#include "frontend/LevelButton_Class.h"
#include "platform/core/Log.h"
#include "state/Constants.h"

namespace dg {

void LevelManager_Script::awake() {
  onMessage("LateAwake", &LevelManager_Script::LateAwake);
  invoke("LateAwake", 0.1f);
}

void LevelManager_Script::LateAwake() {
  SetCurrentLevel();
}

void LevelManager_Script::SetCurrentLevel() {
  int index = 0;
  if (DirectBtnSelect) {
    index = validIndex(Constants::Current_Level - 1, "Current_Level - 1");
    // Serves one call only; the next one falls back to LU unless the flag is set again.
    DirectBtnSelect = false;
  } else {
    index = validIndex(LevelButton_Class::LU, "LevelButton_Class::LU");
  }
  CurrentLevel_OBJ = Level_OBJ.at(static_cast<size_t>(index));
  Constants::Current_Level = index + 1;
}

int LevelManager_Script::validIndex(int index, const char* source) {
  const int count = static_cast<int>(Level_OBJ.size());
  // An empty list has no nearest level to fall back on.
  if (count == 0) throw std::out_of_range(object().name() + ": Level_OBJ holds no levels");
  if (index >= 0 && index < count) return index;
  // With 10 levels, Current_Level 12 gives index 11, which becomes 9, so level 10 is played.
  const int nearest = index < 0 ? 0 : count - 1;
  log().error(object().name() + ": level index " + std::to_string(index) + " (" + source +
              ") is outside Level_OBJ[0.." + std::to_string(count - 1) + "] of mode " +
              std::to_string(Constants::Current_Mode) + "; playing level " +
              std::to_string(nearest + 1));
  return nearest;
}

}  // namespace dg
