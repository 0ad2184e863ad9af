/*
 * Asks the shared PositionManager instance for one reset per entry of a player-tagged collider,
 * ignoring other colliders.
 */
#include "levelrun/RestrictedArea.h"

#include "platform/physics/Collider.h"
#include "pvp/PositionManager.h"
#include "state/Constants.h"

namespace dg {

void RestrictedArea::onTriggerEnter(Collider& other) {
  if (other.compareTag(Constants::PlayerTag)) PositionManager::Instance->resetBike_Func();
}

}  // namespace dg
