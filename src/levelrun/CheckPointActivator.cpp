/*
 * Passes the player from one stunt checkpoint to the next: only a collider tagged as the player
 * sets off the sound and handover.
 */
#include "levelrun/CheckPointActivator.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "state/Constants.h"

namespace dg {

void CheckPointActivator::onTriggerEnter(Collider& other) {
  if (!other.compareTag(Constants::PlayerTag)) return;
  if (AudioSource* sound = getComponent<AudioSource>()) sound->play();
  if (nextwaypoint) nextwaypoint->setActive(true);
  object().setActive(false);
}

}  // namespace dg
