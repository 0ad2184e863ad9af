#include "pvp/AIMultiplayerHandler.h"

#include "freeride/FreeModeHandler.h"
#include "levelrun/GameManager.h"
#include "riding/BikeCamera.h"
#include "riding/BikeControl.h"

namespace dg {

void AIMultiplayerHandler::awake() {
  Instance = this;
  GameManager::Instance = nullptr;
  FreeModeHandler::Instance = nullptr;
}

void AIMultiplayerHandler::ResetBikeAttributes() {
  BikeCamera::instance->BikeAccelForward(0.0f);
  BikeCamera::instance->BikeHandBrake(false);
  BikeCamera::instance->BikeShift(false);
  BikeControl::Instance->DisableAllParticles();
  BikeControl::Instance->steerAmount = 0.0f;
}

}  // namespace dg
