/*
 * Gives each level-run test a started profile and a scene already past its set-up, and resets
 * shared static state afterwards.
 */
#include "LevelRunFixture.h"

#include "frontend/LevelButton_Class.h"
#include "levelrun/CheckPointScript.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "levelrun/StartFinishScript.h"
#include "state/Constants.h"

namespace dg::testing {

LevelRunFixture::LevelRunFixture() {
  startProfile();
}

// The static state a level run leaves behind, cleared for the next test.
LevelRunFixture::~LevelRunFixture() {
  StartFinishScript::GameComplete_Event.clear();
  GamePlayUI_Controller::GameWon = false;
  LevelButton_Class::LU = 0;
  CheckPointScript::target = nullptr;
}

GameManager& LevelRunFixture::openLevel(int mode, int level,
                                        const std::vector<LevelInfo_class>& levels) {
  // Mode and level are static and must be in place before the first frames run the set-up.
  Constants::Current_Mode = mode;
  Constants::Current_Level = level;
  manager = buildLevelTestScene(scene(), levels).manager;
  // Just longer than the set-up's 0.5 s delay, but short of GO.
  runFor(0.6f);
  return *manager;
}

}  // namespace dg::testing
