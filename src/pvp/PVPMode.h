#pragma once
// Where one PVP level is ridden in the race scene: the route (the player's checkpoints and
// the opponent's waypoints), the opponent's alternative points, the level's scenery root, the
// two start points and the camera that flies over the start before the countdown.

#include <vector>

#include "platform/core/Ref.h"

namespace dg {

class Node;
class SceneObject;

class PVPMode {
 public:
  std::vector<Ref<Node>> PVPCheckPoints;
  std::vector<Ref<Node>> AdditionalPoints;
  Ref<SceneObject> PVPLevels;
  Ref<Node> PVPPlayerStartPoints;
  Ref<Node> PVPAIStartPoints;
  Ref<SceneObject> StartingCam;
};

}  // namespace dg
