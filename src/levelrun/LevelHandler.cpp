/*
 * Runs the scene's delayed set-up through a named message, late enough to follow the level choice
 * that LevelManager_Script makes after 0.1 s.
 */
#include "levelrun/LevelHandler.h"

#include "levelrun/GameManager.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "platform/store/KeyValueStore.h"
#include "state/Constants.h"

namespace dg {

void LevelHandler::awake() {
  onMessage("LateStart", &LevelHandler::LateStart);
}

void LevelHandler::start() {
  invoke("LateStart", 0.5f);
}

void LevelHandler::LateStart() {
  GameManager->SetupGame_Func();
  // A missing key reads as the default, so a fresh store counts as the first day.
  const int firstDay = store().getInt(Constants::FirstDayKey, Constants::DefaultValueForFirstDay);
  if (firstDay == Constants::DefaultValueForFirstDay) GamePlayLoadingGo->ForFirstTime();
}

void LevelHandler::EnableGameplay() {
  GamePlayObject->setActive(true);
}

}  // namespace dg
