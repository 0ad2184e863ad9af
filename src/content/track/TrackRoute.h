#pragma once
// The route of a track: the route points in riding order ("WayPoint" trigger volumes across
// the road, from just past the start grid to just before the finish line), one alternative AI
// point per route point on the inside of the bend, the start grid (front row first, facing the
// riding direction, lying on the road), and the start-camera, special-marker and mini-map
// anchors.

#include <vector>

namespace dg {

struct TrackContext;
class RoadSurface;
class TrackData;

class TrackRoute {
 public:
  static void build(TrackContext& track);
  // Where the route points stand along the road.
  static std::vector<float> waypointDistances(const TrackData& data, float length);

  static constexpr float kFinishGap = 5.0f;       // last route point this far before the line
  static constexpr float kTriggerHeight = 14.0f;  // tall enough to catch a bike in the air
  static constexpr float kTriggerDepth = 2.0f;

 private:
  static void buildWaypoints(TrackContext& track);
  static void buildGrid(TrackContext& track);
  static void buildAnchors(TrackContext& track);
};

}  // namespace dg
