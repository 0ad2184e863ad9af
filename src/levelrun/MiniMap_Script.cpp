/*
 * Follows the target in x, z and heading only; without a target the node stays where it is.
 */
#include "levelrun/MiniMap_Script.h"

#include "platform/core/Node.h"

namespace dg {

void MiniMap_Script::fixedUpdate() {
  if (!target) return;
  const Vec3 above = target->position();
  node().setPosition({above.x, node().position().y, above.z});
  node().setEulerAngles({90.0f, target->localEulerAngles().y, 0.0f});
}

}  // namespace dg
