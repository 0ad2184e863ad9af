#pragma once
// A loop section of a stunt layout: the path the bike is carried round (a SplinePath through
// the loop's points, LoopShape), the loop's road drawn along it (a slab as wide as the ramp,
// seen from inside and out), the trigger at the entry's foot and the stunt camera's pose
// beside the loop, at the height of its middle.
//
// The loop's road is drawn, not solid: the set piece carries every bike fast enough to enter
// it, and a solid road under a bike that is placed on the path each frame would only fight it.

#include "content/data/StuntArenaData.h"
#include "content/parts/SetPieceSite.h"
#include "platform/render/Material.h"

namespace dg {

class Node;
class Scene;

class StuntLoops {
 public:
  static constexpr float kRoadThickness = 0.25f;
  static constexpr int kRoadSamples = 160;

  // Builds the loop of `ramp` (a RampKind::Loop) under `parent` (the layout's frame).
  static SetPieceSite build(Scene& scene, Node& parent, const StuntArenaData::Ramp& ramp,
                            const MaterialPtr& road);
};

}  // namespace dg
