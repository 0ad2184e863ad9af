/*
 * Enables an animator when a collider with the player's tag enters the trigger; nothing here
 * disables it again.
 */
#include "levelrun/HurdelAnimTrigger.h"

#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "state/Constants.h"

namespace dg {

void HurdelAnimTrigger::onTriggerEnter(Collider& other) {
  if (other.compareTag(Constants::PlayerTag)) Anim->setEnabled(true);
}

}  // namespace dg
