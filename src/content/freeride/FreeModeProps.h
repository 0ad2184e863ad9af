#pragma once
// The free ride's props: the pool of pickups (coins, and the diamond at index 5) with their
// sparkles, the direction arrow above each player bike, and the introduction's camera, which
// flies the map's shots (OpenMapData::introShots) when it is shown.

#include <vector>

#include "content/freeride/BuiltOpenMap.h"
#include "platform/core/Ref.h"

namespace dg {

class FreemodeManager;
class Node;
class ParticleEffect;
class Scene;
class SceneObject;

namespace freemode {

struct PickupPool {
  std::vector<Ref<Node>> pickups;
  std::vector<Ref<ParticleEffect>> sparkles;
};

// kPickups inactive pickups reporting to `manager`.
PickupPool buildPickups(Scene& scene, FreemodeManager& manager);
// An arrow floating over the bike, hidden until a diamond is in play.
SceneObject& buildArrow(Scene& scene, Node& bike);
// The introduction's camera (drawn over the riding view), inactive.
SceneObject& buildIntroCamera(Scene& scene, const std::vector<BuiltOpenMap::Shot>& shots);

}  // namespace freemode
}  // namespace dg
