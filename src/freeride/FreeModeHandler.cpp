#include "freeride/FreeModeHandler.h"

#include "levelrun/GameManager.h"
#include "pvp/AIMultiplayerHandler.h"

namespace dg {

void FreeModeHandler::awake() {
  Instance = this;
  GameManager::Instance = nullptr;
  AIMultiplayerHandler::Instance = nullptr;
}

}  // namespace dg
