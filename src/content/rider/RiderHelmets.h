#pragma once
// The helmets of a rider figure, on its head: a holder whose children are the helmets (child
// index = helmet number) and a second holder with each helmet's goggles (the dummy helmets,
// same numbering). Both holders sit at the head's origin. Every helmet and goggle child rests
// at local Euler angles (-90, 0, 0), the pose the game puts the chosen one in, and looks right
// in it. Only helmet 0 and its goggles are shown at first.

#include <vector>

#include "platform/core/Ref.h"

namespace dg {

class Scene;
class Node;
class SceneObject;
class RiderLooks;

class RiderHelmets {
 public:
  struct Result {
    Ref<Node> holder;
    Ref<Node> dummyHolder;
    std::vector<Ref<SceneObject>> helmets;
    std::vector<Ref<SceneObject>> goggles;
  };

  static Result build(Scene& scene, Node& head, const RiderLooks& looks, int rider, float scale);

  static constexpr float kRestPitch = -90.0f;
};

}  // namespace dg
