#pragma once
// An AI bike made by AIBikeBuilder.

#include "platform/core/Ref.h"

namespace dg {

class SceneObject;
class Node;
class Rigidbody;
class NavMeshAgent;

class BuiltAIBike {
 public:
  Ref<SceneObject> root;
  Ref<Rigidbody> body;
  Ref<NavMeshAgent> agent;  // NVAgent
  Ref<Node> frontWheel;     // Visual_Wheel_Front
  Ref<Node> rearWheel;      // Visual_Wheel_Rear
  Ref<Node> rider;
};

}  // namespace dg
