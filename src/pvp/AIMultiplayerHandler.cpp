#include "pvp/AIMultiplayerHandler.h"

#include "freeride/FreeModeHandler.h"
#include "levelrun/GameManager.h"
#include "levelrun/RidingControls.h"

namespace dg {

void AIMultiplayerHandler::awake() {
  Instance = this;
  GameManager::Instance = nullptr;
  FreeModeHandler::Instance = nullptr;
}

void AIMultiplayerHandler::ResetBikeAttributes() {
  releaseRidingControls();
}

}  // namespace dg
