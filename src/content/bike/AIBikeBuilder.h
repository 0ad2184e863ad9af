#pragma once
// Builds an AI rider's bike: a lighter model than the player's (body, visual wheels and a
// seated figure, no animator) in the AI bike's colours, named after its rider. The root is
// tagged "AI" and carries a kinematic rigid body with a solid chassis collider, so it trips
// trigger volumes (jump zones) and the player can bump into it, and a navigation agent that
// moves it on the track's road once the driver gives it a destination. The driver
// (AIMovementScript) is the level scene builder's to add; it spins the visual wheels, leans
// the root and feeds the agent.

#include "content/bike/BuiltAIBike.h"

namespace dg {

class Scene;
class Node;
class BikeCatalog;

class AIBikeBuilder {
 public:
  static BuiltAIBike build(Scene& scene, Node* parent, const BikeCatalog& catalog, int index);

  static constexpr float kWheelbase = 1.45f;
  static constexpr float kWheelRadius = 0.34f;
  static constexpr float kMass = 250.0f;
  static constexpr float kAcceleration = 12.0f;  // m/s^2 the agent may change its speed by
};

}  // namespace dg
