#pragma once
// What every step of a track build shares: the scene, the checked data, the riding surface
// with its proximity index and ground, the shared materials and the record being filled.

#include "content/data/TrackData.h"
#include "content/geometry/Heightfield.h"
#include "content/geometry/RoadProximity.h"
#include "content/geometry/RoadSurface.h"
#include "content/parts/Palette.h"
#include "content/track/BuiltTrack.h"

namespace dg {

class Scene;
class Node;

struct TrackContext {
  Scene& scene;
  const TrackData& data;
  const RoadSurface& road;
  const RoadProximity& proximity;
  const Heightfield& ground;
  const Palette& palette;
  Node& root;
  BuiltTrack& out;

  // Half the width of road and shoulders at a distance along the road.
  float edge(float distance) const {
    return road.frameAt(distance).width * 0.5f + data.shoulderWidth;
  }
};

}  // namespace dg
