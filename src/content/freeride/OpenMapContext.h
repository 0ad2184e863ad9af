#pragma once
// What every step of the open map's build shares: the scene, the checked data, the road
// lines and the ground, the shared materials, the map's root and the record being filled.

#include <vector>

#include "content/data/OpenMapData.h"
#include "content/freeride/BuiltOpenMap.h"
#include "content/freeride/OpenMapGround.h"
#include "content/freeride/RoadLine.h"
#include "platform/math/Quat.h"

namespace dg {

class Node;
class Palette;
class Scene;

struct OpenMapContext {
  Scene& scene;
  const OpenMapData& data;
  const std::vector<RoadLine>& roads;
  const OpenMapGround& ground;
  const Palette& palette;
  Node& root;
  BuiltOpenMap& out;

  // A point on a road's centre line at ground height, plus `lift`.
  Vec3 onRoad(const OpenMapData::RoadPlace& place, float lift) const;
  // A point `side` metres right of the road's centre line (left when negative) at ground
  // height, plus `lift`.
  Vec3 beside(const OpenMapData::RoadPlace& place, float side, float lift) const;
  // Facing along the road there, upright.
  Quat alongRoad(const OpenMapData::RoadPlace& place) const;
};

namespace openmap {

// The roads draped on the ground, in pieces of about kRoadPiece metres.
void buildRoads(OpenMapContext& c);
// The surfaces the bike's rear wheel feels: the mud pools as trigger volumes ("Mud", drawn
// as pools wider than the road), and the roads answered from their lines (RoadSurfaces): the
// muddy stretches ("Muddy", the road drawn wet) and the dirt of every other stretch ("Ground").
void buildSurfaces(OpenMapContext& c);
// The standing groups of oil drums beside the roads, which the bike scatters.
void buildDrums(OpenMapContext& c);
// The roads again, flat on the mini-map layer at the given height.
void buildMiniMapPicture(OpenMapContext& c, int layer, float height);
// The touch-input bike's set pieces: roll zones floating over the roads and spiral ramps on
// them (TouchBikeStunts.cpp).
void buildTouchBikeStunts(OpenMapContext& c);

}  // namespace openmap
}  // namespace dg
