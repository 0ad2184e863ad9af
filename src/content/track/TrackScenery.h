#pragma once
// The scenery of a track, placed from the data's seed so it is the same every build: trees
// beside the road (each with a trunk collider, untagged, so riding into one is a crash),
// fences along stretches of the road edge (solid) and flags on the outside of the sharpest
// bends, and rocks, most of them near the road. Trees, fence rails, flags and rocks are merged
// into a few meshes per material.

#include <vector>

#include "platform/core/Random.h"

namespace dg {

struct TrackContext;
class MeshBuilder;

class TrackScenery {
 public:
  static void build(TrackContext& track);

  static constexpr float kTreeClearance = 5.0f;  // between the shoulders and a tree trunk
  static constexpr float kTreeBand = 70.0f;      // trees stand within this of the shoulders
  static constexpr float kFenceGap = 1.0f;       // between the shoulders and a fence
  static constexpr float kRockClearance = 2.5f;  // between the shoulders and a rock
  static constexpr float kRockNearBand = 15.0f;  // where most rocks lie

 private:
  static void buildTrees(TrackContext& track, Random& random);
  static void buildFences(TrackContext& track, Random& random);
  static void buildFlags(TrackContext& track);
  static void buildRocks(TrackContext& track, Random& random);
};

}  // namespace dg
