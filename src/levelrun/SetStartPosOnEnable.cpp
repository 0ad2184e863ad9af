/*
 * Records position and rotation in awake and writes both back on every enabling, however the
 * object moved since.
 */
#include "levelrun/SetStartPosOnEnable.h"

#include "platform/core/Node.h"

namespace dg {

void SetStartPosOnEnable::awake() {
  StartPos = node().position();
  StartRotation = node().rotation();
}

void SetStartPosOnEnable::onEnable() {
  node().setRotation(StartRotation);
  node().setPosition(StartPos);
}

}  // namespace dg
