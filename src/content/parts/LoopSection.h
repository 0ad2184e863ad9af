#pragma once
// A loop section: the path the bike is carried round (a SplinePath through the loop's points),
// the loop's road drawn along it (a slab as wide as the loop, seen from inside and out), the
// trigger at the entry's foot and the stunt camera's pose beside the loop, at the height of its
// middle. The stunt courses stand their loops on the arena's flat floor; a race track lays the
// loop's run-in and run-out on its road (TrackLoops).
//
// The loop's road is drawn, not solid: the set piece carries every bike fast enough to enter
// it, and a solid road under a bike that is placed on the path each frame would only fight it.

#include <vector>

#include "content/parts/SetPieceSite.h"
#include "platform/math/Vec3.h"
#include "platform/render/Material.h"

namespace dg {

class Node;
class Scene;

class LoopSection {
 public:
  static constexpr float kRoadThickness = 0.25f;
  static constexpr int kRoadSamples = 160;

  struct Placement {
    Vec3 foot;            // the entry's foot, in the parent's frame
    float yaw = 0.0f;     // the riding direction there, degrees
    float radius = 6.0f;  // of the turn
    float width = 4.0f;   // of the loop's road
    float side = 4.0f;    // metres the way out runs right of the way in (negative: left)
  };

  // Builds the loop under `parent` through `points` (in the loop's own frame: the foot at the
  // origin, +Z along `yaw`; LoopShape gives them on flat ground).
  static SetPieceSite build(Scene& scene, Node& parent, const Placement& placement,
                            const std::vector<Vec3>& points, const MaterialPtr& road);
};

}  // namespace dg
