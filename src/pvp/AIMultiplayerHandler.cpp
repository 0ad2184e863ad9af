#include "pvp/AIMultiplayerHandler.h"

#include "pvp/MultiplayerLevelManager.h"
#include "riding/RidingControls.h"

namespace dg {

void AIMultiplayerHandler::awake() {
  Instance = this;
}

void AIMultiplayerHandler::ResetBikeAttributes() {
  releaseRidingControls();
}

// PVP levels have no numbered tracks.
std::optional<RideLevel> AIMultiplayerHandler::rideLevel() const {
  return RideLevel{LevelManager->CurrentLevel_OBJ.Level_Value, 0};
}

}  // namespace dg
