/*
 * Builds a set piece for each loop in the track's data and records it, with its run-up volume, in
 * the output. The loop's points are computed on flat ground, lifted to the road's height one by
 * one, then handed to the section builder with the foot and heading.
 */
#include "content/track/TrackLoops.h"

#include <cmath>
#include <string>

#include "content/geometry/LoopShape.h"
#include "content/parts/LoopSection.h"
#include "content/parts/SceneParts.h"
#include "content/track/TrackContext.h"
#include "platform/core/Scene.h"
#include "platform/math/MathUtil.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr float kLaneHeight = 12.0f;

// Degrees about the vertical axis, zero along +z: a forward of (1, 0, 0) gives 90.
float yawOf(const Vec3& forward) {
  return std::atan2(forward.x, forward.z) * math::kRadToDeg;
}

// The loop's points on flat ground, each raised by the road's height under it, so the run-in
// and run-out lie on the road and the turn stands on it.
std::vector<Vec3> onTheRoad(const TrackContext& t, const TrackData::Loop& loop, const Vec3& foot) {
  std::vector<Vec3> points = LoopShape::points(loop.radius, loop.side());
  for (Vec3& p : points) {
    // p.z counts along the road from the foot, p.x across it. Where the road lies 0.5 m above the
    // foot, the point rises by 0.5 m.
    const Vec3 road = t.road.frameAt(loop.at + p.z).point(loop.offset + p.x);
    p.y += road.y - foot.y;
  }
  return points;
}

BuiltTrack::LoopSite buildLoop(TrackContext& t, const TrackData::Loop& loop, Node& holder, int n) {
  BuiltTrack::LoopSite site;
  SceneObject& root = parts::child(t.scene, "Loop_" + std::to_string(n), holder);
  site.root = root;
  const RoadSurface::Frame f = t.road.frameAt(loop.at);
  LoopSection::Placement at;
  at.foot = f.point(loop.offset);
  at.yaw = yawOf(f.forward);
  at.radius = loop.radius;
  at.width = loop.width;
  at.side = loop.side();
  site.setPiece =
      LoopSection::build(t.scene, root.node(), at, onTheRoad(t, loop, at.foot), t.palette.concrete);

  const RoadSurface::Frame middle = t.road.frameAt((loop.laneFrom() + loop.at) * 0.5f);
  // Flattened so the offset stays horizontal on a banked road. A run-up from 60 to 100 gets a box
  // at 80, 40 long.
  const Vec3 level = Vec3(middle.right.x, 0.0f, middle.right.z).normalized();
  site.lane = parts::triggerBox(t.scene, "LoopLane", root.node(),
                                middle.position + level * loop.offset, middle.uprightRotation(),
                                {loop.width + 2.0f, kLaneHeight, loop.at - loop.laneFrom()},
                                Constants::LoopLaneTag);
  return site;
}

}  // namespace

void TrackLoops::build(TrackContext& t) {
  Node& holder = parts::child(t.scene, "Loops", t.root).node();
  int n = 0;
  for (const TrackData::Loop& loop : t.data.loops) {
    t.out.loops.push_back(buildLoop(t, loop, holder, n++));
  }
}

}  // namespace dg
