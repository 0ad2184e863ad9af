/*
 * Turns the player's touch on the trigger into one report to the free-ride controller, which pays
 * for the pickup and may lay it out again during that same call.
 */
#include "freeride/PickUpScript.h"

#include "freeride/FreemodeManager.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "state/Constants.h"

namespace dg {

void PickUpScript::onTriggerEnter(Collider& other) {
  // A further contact from the same bike is ignored while the pickup is hidden.
  if (!other.compareTag(Constants::PlayerTag) || !object().activeSelf()) return;
  object().setActive(false);
  if (UIManager::Instance && UIManager::Instance->coinSound) UIManager::Instance->coinSound->play();
  if (FreemodeManager_Script) FreemodeManager_Script->DeactivePickup(ID);
}

}  // namespace dg
