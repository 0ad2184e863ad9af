#pragma once
// Builds the free ride's open map from its data (OpenMapData): the ground in chunks with a
// fine and a coarse form switched by distance (TerrainLod), the dirt roads, the jumps, the
// landmarks, the trees, the start and respawn poses, the sixteen pickup layouts and the
// roads' picture for the mini-map. The road and ground materials start with the green
// weather's pictures; the run controller picks the weather per ride.

#include "content/freeride/BuiltOpenMap.h"

namespace dg {

class Palette;
class Scene;
struct OpenMapData;

class OpenMapBuilder {
 public:
  // The height above the ground of the pickups' centres and of the bike's start poses.
  static constexpr float kPickupHeight = 1.2f;
  static constexpr float kPoseHeight = 0.6f;
  // Metres of texture per repeat on the ground, and the drawn roads' height above it.
  static constexpr float kGroundTexture = 8.0f;
  static constexpr float kRoadLift = 0.12f;

  static BuiltOpenMap build(Scene& scene, const OpenMapData& map, const Palette& palette,
                            int miniMapLayer, float miniMapHeight);
};

}  // namespace dg
