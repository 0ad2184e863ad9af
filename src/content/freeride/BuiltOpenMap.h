#pragma once
// What the open map builder made. Under the map's root (at the origin):
//   TerrainColliders/Ground_cx_cz   the fine ground of each chunk, solid (tag "Ground")
//   Detail/Detail_cx_cz             each chunk's fine ground and trees, drawn near the viewer
//   Coarse/Coarse_cx_cz             each chunk's coarse ground, drawn far from it
//   Roads/<road>_NN                 the dirt roads draped on the ground, in pieces
//   Surfaces                        what the rear wheel feels on the roads: its
//                                  RoadSurfaces answers the dirt ("Ground") and the muddy
//                                  stretches ("Muddy", MuddyPatch_N drawn) from the road
//                                  lines; MudPool_N are "Mud" volumes (MudPoolPatch_N drawn)
//   Jumps/Jump_NN                   tabletop jumps across roads, solid (tag "Ground")
//   Landmarks/<name>                the landmarks, solid
//   Drums/DrumGroup_N               standing oil drums beside the roads (tag "Drum"), which
//                                  the bike scatters
//   TreeTrunks_cx_cz                the trees' colliders, one per chunk
//   StartPos, RespawnPoints/...     poses on roads, facing along them, just above the ground
//   PickupLayouts/Layout_NN/Pickup_NN   sixteen layouts, each child a pickup position
//   TouchBikeStunts/RollZone_NN     roll zones over the roads (JumpStyles)
//   TouchBikeStunts/SpiralRamp_NN   spiral ramps, solid, each with its "JumpTrigger"
//   MiniMapPicture                  the roads as a flat picture on the mini-map layer

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace dg {

class Node;
class SceneObject;
class TerrainLod;

struct BuiltOpenMap {
  // A camera pose of the introduction, in world space.
  struct Shot {
    float at = 0.0f;
    Vec3 position;
    Vec3 lookAt;
  };
  Ref<SceneObject> root;
  MaterialPtr roadMaterial, groundMaterial;
  MaterialPtr miniMapRoadMaterial;  // the roads' paint on the mini-map
  Ref<Node> start;
  std::vector<Ref<Node>> respawnPoints;
  std::vector<Ref<Node>> layouts;
  std::vector<Ref<Node>> landmarks;
  Ref<TerrainLod> lod;
  float halfSize = 0.0f;
  float lowest = 0.0f;
  std::vector<Shot> introShots;
};

}  // namespace dg
