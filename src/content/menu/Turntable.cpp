/*
 * Adds yaw by unscaled time, so slowing or pausing game time does not affect it.
 */
#include "content/menu/Turntable.h"

#include "platform/core/Node.h"
#include "platform/core/Time.h"

namespace dg {

void Turntable::update() {
  const float turn = degreesPerSecond * time().unscaledDeltaTime();
  node().setLocalEulerAngles(node().localEulerAngles() + Vec3{0, turn, 0});
}

}  // namespace dg
