#pragma once
// The route fields of a track, as a record of their own.

#include <vector>

#include "platform/core/Ref.h"

namespace dg {

class SceneObject;
class Node;

class Waypoints_Class {
 public:
  std::vector<Ref<Node>> Waypoints;
  std::vector<Ref<Node>> Additionalpoints;
  std::vector<Ref<Node>> StartPos;
  Ref<SceneObject> HalfStartFinishObject;
  Ref<SceneObject> GameWinHalf_OBJ;
  Ref<SceneObject> GameWinCOM_OBJ;
};

}  // namespace dg
