/*
 * Acts only on enable, so setting Destroyed on an icon already showing changes nothing until it is
 * enabled again.
 */
#include "levelrun/HealthPointDisabler.h"

#include <string>

#include "platform/anim/Animator.h"
#include "state/Constants.h"

namespace dg {

void HealthPointDisabler::onEnable() {
  if (!Destroyed) return;
  if (Animator* animator = getComponent<Animator>()) {
    animator->play(std::string(Constants::HealthPointComsumed));
  }
}

}  // namespace dg
