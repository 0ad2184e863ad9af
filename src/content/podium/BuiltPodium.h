#pragma once
// What the podium builder made (see PodiumBuilder).

#include <array>

#include "platform/core/Ref.h"

namespace dg {

class SceneObject;
class Node;

class BuiltPodium {
 public:
  Ref<SceneObject> root;
  std::array<Ref<SceneObject>, 3> steps;  // by place: [0] first
  std::array<Ref<Node>, 3> riderStands;   // top of each step, facing the camera
  std::array<Ref<Node>, 3> bikeSpots;     // on the floor in front of each step
  Ref<Node> fireworks;
  Ref<SceneObject> camera;
};

}  // namespace dg
