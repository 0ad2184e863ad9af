/*
 * Steps the bike through a list of poses, with CP holding the index of the next one.
 */
#include "riding/ChangePos.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"

namespace dg {

void ChangePos::start() {
  CP = 0;
}

void ChangePos::ChangePoss() {
  // This also covers an empty list, which would otherwise be indexed at 0.
  if (CP >= static_cast<int>(pos.size())) {
    CP = 0;
    return;
  }
  log().info(std::to_string(CP));
  const Node& pose = *pos[static_cast<size_t>(CP)];
  Bike->node().setLocalPosition(pose.position());
  Bike->node().setRotation(pose.rotation());
  ++CP;
}

}  // namespace dg
