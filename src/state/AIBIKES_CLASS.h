#pragma once
// One AI bike of a race: its object, node and driver.

#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace dg {

class SceneObject;
class Node;
class AIMovementScript;

class AIBIKES_CLASS {
 public:
  std::string AIBike_Name;
  Ref<SceneObject> AI_Bike;
  Ref<Node> AIBike_Transform;
  Ref<AIMovementScript> AIMovementScript_REF;

  void SetBikePos(const Vec3& position, const Quat& rotation);
};

}  // namespace dg
