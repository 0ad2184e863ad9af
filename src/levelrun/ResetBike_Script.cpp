/*
 * Passes each trigger-stay call from a player-tagged collider to the position manager's reset and
 * ignores other colliders.
 */
#include "levelrun/ResetBike_Script.h"

#include "platform/physics/Collider.h"
#include "pvp/PositionManager.h"
#include "state/Constants.h"

namespace dg {

void ResetBike_Script::onTriggerStay(Collider& other) {
  if (other.compareTag(Constants::PlayerTag)) PositionManagerScript_REF->resetBike_Func();
}

}  // namespace dg
