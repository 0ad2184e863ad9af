#pragma once
// The top-down mini-map camera: every physics step it hangs above its target at its own
// height, looking straight down and turned with the target's heading.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Camera;
class Node;

class MiniMap_Script : public Behaviour {
 public:
  Ref<Node> target;
  Ref<Camera> miniMapCam;
  float miniMapCamSize = 120.0f;

  void fixedUpdate() override;
};

}  // namespace dg
