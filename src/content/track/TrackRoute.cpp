/*
 * Turns distances along the road into the objects that steer a race: route triggers with their
 * alternative points, start positions, and the camera, marker and map anchors. Each position comes
 * from a road frame, except the map anchor, which uses the bounds of the proximity data. Results
 * go to the track's output as nodes, in the order they are made, so list order carries meaning.
 */
#include "content/track/TrackRoute.h"

#include <cmath>
#include <cstdio>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/SceneParts.h"
#include "content/track/TrackContext.h"
#include "platform/core/Scene.h"
#include "state/Constants.h"

namespace dg {

namespace {

// Pads with zeros to the given digits: 7 with three digits ends in "007". A longer number is kept
// whole, but text past 47 characters is cut.
std::string numbered(const char* prefix, int n, int digits) {
  char text[48];
  std::snprintf(text, sizeof text, "%s%0*d", prefix, digits, n);
  return text;
}

// +1 where the road bends right, -1 where it bends left.
float bendSide(const RoadSurface& road, float at) {
  // The sign of the cross product's y tells the turn: from +z towards +x it is positive. A
  // straight gives zero and counts as a right bend.
  const Vec3 before = road.frameAt(at - 8.0f).forward, after = road.frameAt(at + 8.0f).forward;
  return cross(before, after).y >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace

std::vector<float> TrackRoute::waypointDistances(const TrackData& data, float length) {
  const float first = data.grid.front + data.routePointSpacing;
  const float last = length - kFinishGap;
  // The count is rounded down and the points are then spread evenly, so both ends are met exactly
  // and the step is not below the wanted spacing. From 50 to 295 at 20 apart, 12.25 gives 13
  // points, 20.4 m apart. It must come to at least 2, since count - 1 is the divisor.
  const int count = static_cast<int>(std::floor((last - first) / data.routePointSpacing)) + 1;
  std::vector<float> out;
  for (int i = 0; i < count; ++i)
    out.push_back(first + (last - first) * static_cast<float>(i) / static_cast<float>(count - 1));
  return out;
}

void TrackRoute::build(TrackContext& t) {
  buildWaypoints(t);
  buildGrid(t);
  buildAnchors(t);
}

void TrackRoute::buildWaypoints(TrackContext& t) {
  Node& route = parts::child(t.scene, "Waypoints", t.root).node();
  Node& extra = parts::child(t.scene, "AdditionalPoints", t.root).node();
  int index = 0;
  for (float s : waypointDistances(t.data, t.road.length())) {
    const RoadSurface::Frame f = t.road.frameAt(s);
    // One metre wider than the edge on both sides, so a rider just off it still crosses the
    // trigger.
    const Vec3 size(2.0f * t.edge(s) + 2.0f, kTriggerHeight, kTriggerDepth);
    SceneObject& point =
        parts::triggerBox(t.scene, numbered("WayPoint_", index, 3), route, f.position,
                          f.uprightRotation(), size, Constants::WayPointTag);
    t.out.environment.Waypoints.push_back(point.node());
    const Vec3 inside = f.point(bendSide(t.road, s) * t.data.extraPointOffset);
    SceneObject& alt = parts::child(t.scene, numbered("AdditionalPoint_", index, 3), extra, inside,
                                    f.uprightRotation());
    // Pushed in the same pass as its route point, so one index fits both lists.
    t.out.environment.Additionalpoints.push_back(alt.node());
    ++index;
  }
}

void TrackRoute::buildGrid(TrackContext& t) {
  const TrackData::StartGrid& grid = t.data.grid;
  Node& holder = parts::child(t.scene, "StartGrid", t.root).node();
  int slot = 1;
  for (int row = 0; row < grid.rows; ++row) {
    const RoadSurface::Frame f =
        t.road.frameAt(grid.front - grid.rowSpacing * static_cast<float>(row));
    for (int column = 0; column < grid.columns; ++column) {
      // Centres the columns on the road: three at 2 m apart stand at -2, 0 and 2, four at -3, -1,
      // 1 and 3.
      const float lateral =
          (static_cast<float>(column) - static_cast<float>(grid.columns - 1) * 0.5f) *
          grid.columnSpacing;
      // Names count from 1 but the list from 0, so StartPos_01 is entry 0.
      SceneObject& s = parts::child(t.scene, numbered("StartPos_", slot++, 2), holder,
                                    f.point(lateral) + f.up * 0.02f, f.surfaceRotation());
      t.out.environment.StartPos.push_back(s.node());
    }
  }
}

void TrackRoute::buildAnchors(TrackContext& t) {
  const TrackData::StartCamera& cam = t.data.startCamera;
  const RoadSurface::Frame camFrame = t.road.frameAt(cam.at);
  const Vec3 camPos = camFrame.point(cam.offset) + Vec3(0.0f, cam.height, 0.0f);
  const float gridMiddle = (t.data.grid.front + t.data.grid.back()) * 0.5f;
  const Vec3 gridCentre = t.road.frameAt(gridMiddle).position;
  t.out.environment.StartCameraAnim_transform =
      parts::child(t.scene, "StartCameraAnchor", t.root, camPos,
                   Quat::lookRotation(gridCentre - camPos))
          .node();

  const RoadSurface::Frame marker = t.road.frameAt(t.data.specialMarkerAt);
  SceneObject& special = parts::meshObject(
      t.scene, "SpecialWaypoint", t.root, std::make_shared<const Mesh>(shapes::sphere(0.8f, 2, 4)),
      t.palette.marker, marker.position + Vec3(0.0f, 3.5f, 0.0f), marker.uprightRotation());
  special.setActive(false);
  t.out.environment.SpecialWaypoint = special.node();

  const Vec3 centre((t.proximity.minX() + t.proximity.maxX()) * 0.5f, t.data.miniMapHeight,
                    (t.proximity.minZ() + t.proximity.maxZ()) * 0.5f);
  t.out.miniMapAnchor =
      parts::child(t.scene, "MiniMapAnchor", t.root, centre, Quat::euler(90.0f, 0.0f, 0.0f)).node();
}

}  // namespace dg
