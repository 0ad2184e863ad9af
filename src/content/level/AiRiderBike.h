#pragma once
// A computer rider's bike: a body of simple parts with two spinning wheels, a navigation
// agent that carries it over the walkable surface, a kinematic body with a trigger-catching
// box tagged "AI" (jump zones and slow-down zones see it), and its driver, which stays
// disabled until GO. The object is made inactive; the run controller shows it at set-up.

#include <string>

#include "platform/math/Color.h"

namespace dg {

class Node;
class Scene;
class SceneObject;

// How a rider's bike looks; an empty name takes "AIBike_" + (index + 1) and a stock livery.
struct AiRiderLook {
  std::string name;
  Color primary;
  Color secondary;
};

SceneObject& buildAiRiderBike(Scene& scene, Node& holder, int index, const AiRiderLook& look = {});

}  // namespace dg
