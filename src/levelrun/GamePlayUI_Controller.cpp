#include "levelrun/GamePlayUI_Controller.h"

#include <string>

#include "levelrun/GameManager.h"
#include "levelrun/LevelManager_Script.h"
#include "platform/core/Time.h"
#include "services/AnalyticsInitialization.h"
#include "state/Constants.h"

namespace dg {

void GamePlayUI_Controller::awake() {
  if (!instance) instance = this;
}

void GamePlayUI_Controller::hurdleKnockedOut() {
  if (GameOver_Panel) GameOver_Panel->setActive(true);
  if (AnalyticsInitialization::instance) {
    const int level = GameManager::Instance->LevelManager->CurrentLevel_OBJ.Level_Value;
    AnalyticsInitialization::instance->LogEvent("KnockOutLevel" + std::to_string(level) +
                                                "_With_UI_" + std::to_string(Constants::UINumber) +
                                                "_Failed");
  }
  time().setTimeScale(0.0f);
}

}  // namespace dg
