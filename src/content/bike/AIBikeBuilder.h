#pragma once
// Builds an AI rider's bike: the player bikes' model and the riders' figure (bike model and
// male or female figure by the rider's number), in the AI bike's own livery, suit and helmet,
// named after its rider. A computer rider never steers, brakes or moves a limb (its driver
// spins the wheels and leans the whole bike), so the still parts are merged into one mesh per
// paint: about a dozen drawn parts instead of forty, which a race of ten riders needs on a
// software renderer. The merged meshes of each bike model and figure are made once for the
// process and shared.
//
// The root is tagged "AI" and carries a kinematic rigid body with a solid chassis collider,
// so it trips trigger volumes (jump zones) and the player can bump into it, and a navigation
// agent that moves it on the track's road once the driver gives it a destination. The driver
// (AIMovementScript) is the level scene builder's to add. Near the riding camera the rider
// fades (NearCameraFade), so one passing the camera does not hide the road. A run that draws
// gives each rider a far model too (AIBikeFarModel, in a level-of-detail group on the root).

#include "content/bike/BuiltAIBike.h"

namespace dg {

class Scene;
class Node;
class BikeCatalog;

class AIBikeBuilder {
 public:
  static BuiltAIBike build(Scene& scene, Node* parent, const BikeCatalog& catalog, int index);

  static constexpr float kMass = 250.0f;
  static constexpr float kAcceleration = 12.0f;  // m/s^2 the agent may change its speed by
  static constexpr float kRiderHeight = 1.78f;
};

}  // namespace dg
