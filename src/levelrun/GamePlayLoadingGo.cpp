#include "levelrun/GamePlayLoadingGo.h"

#include <string>

#include "levelrun/GameManager.h"
#include "services/AnalyticsInitialization.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

constexpr int kCountSteps = 3;

}  // namespace

void GamePlayLoadingGo::awake() {
  DontPlay = PlayerPrefsManager_Script::_Instance->GetFirstDayGame() != 1;
  Instance = this;
  onMessage("LateStart", &GamePlayLoadingGo::LateStart);
}

void GamePlayLoadingGo::start() {
  invoke("LateStart", 0.25f);
}

void GamePlayLoadingGo::LateStart() {
  const int mode = Constants::Current_Mode;
  if (mode == ModeNumber::FreeRide || mode == ModeNumber::Stunt || mode == ModeNumber::PVP) {
    if (GameManager_REF && !GameManager_REF->Menu) GameManager_REF->GameStart_Func();
  } else if (!DontPlay) {
    startitmanual();
  }
  DontPlay = false;
}

void GamePlayLoadingGo::ForFirstTime() {
  if (AnalyticsInitialization::instance) {
    AnalyticsInitialization::instance->LogEvent("CutScene_Start_First_time_With_UI_" +
                                                std::to_string(Constants::UINumber));
  }
  PlayerPrefsManager_Script::_Instance->SetFirstDayGame();
  startitmanual();
}

void GamePlayLoadingGo::startitmanual() {
  startRoutine(Loading_321_G0_IEnum_NEW());
}

Routine GamePlayLoadingGo::Loading_321_G0_IEnum_NEW() {
  co_await waitRealSeconds(DeactivationTime);
  GameManager_REF->StartGameStartAnim_Func();
  for (int step = 0; step < kCountSteps; ++step) co_await waitRealSeconds(StepTime);
  GameManager_REF->GameStart_Func();
}

}  // namespace dg
