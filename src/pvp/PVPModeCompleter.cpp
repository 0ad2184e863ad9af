/*
 * Decides a PVP race at the finish gate: it reads the place PositionManager last wrote into the
 * player's tracker and tells the race controller won or lost.
 */
#include "pvp/PVPModeCompleter.h"

#include "platform/physics/Collider.h"
#include "pvp/AIMultiplayerHandler.h"
#include "pvp/PositionManager.h"
#include "riding/BikePosManager.h"
#include "state/Constants.h"

namespace dg {

void PVPModeCompleter::onTriggerEnter(Collider& other) {
  if (!other.compareTag(Constants::PlayerTag)) return;
  const BikePosManager* tracker = other.object().getComponentInParent<BikePosManager>();
  if (!tracker || !tracker->CanComplete) return;
  AIMultiplayerHandler* race = AIMultiplayerHandler::Instance.get();
  const PositionManager* standings = PositionManager::Instance.get();
  // Without a race, standings or player tracker the crossing decides nothing.
  if (!race || !standings || !standings->BikePosManager_PlayerREFs) return;
  if (standings->BikePosManager_PlayerREFs->Current_Pos == 1) {
    race->LevelComplete();
  } else {
    race->LevelFail();
  }
}

}  // namespace dg
