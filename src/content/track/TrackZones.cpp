/*
 * Lays the track's invisible trigger volumes from its data: reset zones, restricted areas and mud,
 * the last with a visible patch. Boxes beside the road and mud follow the road's frames, while the
 * catcher below and the walls around are sized from the terrain's bounds. Each volume is also
 * pushed to an output list, so the road and the terrain must be ready first.
 */
#include "content/track/TrackZones.h"

#include <cmath>
#include <string>

#include "content/parts/MudPatch.h"
#include "content/parts/SceneParts.h"
#include "content/track/TrackContext.h"
#include "platform/core/Scene.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr float kEdgeWall = 20.0f;  // thickness of the walls round the ground
constexpr float kWallHeight = 400.0f;
constexpr float kCatcherDepth = 30.0f;  // below the lowest ground

// A zone box beside the road, laid out along the road frame at its centre, standing on the ground.
SceneObject& sideArea(TrackContext& t, const std::string& name, Node& parent,
                      const TrackData::SideArea& a) {
  const RoadSurface::Frame f = t.road.frameAt(a.at);
  // The road's right with its slope removed, so the offset is measured horizontally even on a
  // banked road. The height is then read from the terrain, which can differ from the road's at
  // that spot.
  const Vec3 level = Vec3(f.right.x, 0.0f, f.right.z).normalized();
  Vec3 centre = f.position + level * a.offset;
  centre.y = t.ground.heightAt(centre.x, centre.z);
  return parts::triggerBox(t.scene, name, parent, centre, f.uprightRotation(),
                           {a.width, TrackZones::kZoneHeight, a.length}, "Untagged");
}

// Half the width of a mud patch and its centre across the road at a distance along it.
struct Across {
  float centre = 0.0f;
  float half = 0.0f;
};

// A stretch with a width uses its own offset: width 3 at offset 2 gives centre 2, half 1.5.
// Without a width the mud spans the road from edge to edge and its offset is ignored.
Across acrossRoad(const TrackContext& t, const TrackData::Stretch& mud, float at) {
  if (mud.width > 0.0f) return {mud.offset, mud.width * 0.5f};
  return {0.0f, t.edge(at)};
}

// A puddle of mud on the road, no wider than the road.
std::shared_ptr<const Mesh> mudPatch(const TrackContext& t, const TrackData::Stretch& mud) {
  auto surface = [&t, &mud](float s, float across) {
    const RoadSurface::Frame f = t.road.frameAt(s);
    const Across a = acrossRoad(t, mud, s);
    // Limited by the room left on the road beside the centre, then drawn in by 0.6 m. On a 10 m
    // road with centre 2 and half 1.5 the room is 3, so the patch reaches 0.9 m to each side.
    const float half = std::fmin(a.half, f.width * 0.5f - std::fabs(a.centre)) - 0.6f;
    return MudPatch::Point{f.point(a.centre + half * across), f.up};
  };
  return MudPatch::mesh(mud.at, mud.length, surface, MudPatch::Look{});
}

}  // namespace

void TrackZones::build(TrackContext& t) {
  buildResetZones(t);
  buildRestrictedAreas(t);
  buildMud(t);
}

void TrackZones::buildResetZones(TrackContext& t) {
  Node& holder = parts::child(t.scene, "ResetZones", t.root).node();
  int n = 0;
  for (const TrackData::SideArea& a : t.data.resetZones) {
    t.out.resetZones.push_back(sideArea(t, "ResetZone_" + std::to_string(n++), holder, a));
  }
  const Heightfield& g = t.ground;
  // Added after the zones from the data, so it is the list's last entry and exists even when the
  // data has none. It reaches 20 m past the terrain on each side, to catch whatever drops over the
  // edge.
  const Vec3 centre((g.minX() + g.maxX()) * 0.5f, g.lowest() - kCatcherDepth,
                    (g.minZ() + g.maxZ()) * 0.5f);
  const Vec3 size(g.maxX() - g.minX() + 2.0f * kEdgeWall, 10.0f,
                  g.maxZ() - g.minZ() + 2.0f * kEdgeWall);
  t.out.resetZones.push_back(parts::triggerBox(t.scene, "FallCatcher", holder, centre,
                                               Quat::identity(), size, "Untagged"));
}

void TrackZones::buildRestrictedAreas(TrackContext& t) {
  Node& holder = parts::child(t.scene, "RestrictedAreas", t.root).node();
  int n = 0;
  for (const TrackData::SideArea& a : t.data.restrictedAreas) {
    t.out.restrictedAreas.push_back(
        sideArea(t, "RestrictedArea_" + std::to_string(n++), holder, a));
  }
  const Heightfield& g = t.ground;
  const float width = g.maxX() - g.minX(), depth = g.maxZ() - g.minZ();
  const float bottom = g.lowest() - kCatcherDepth;
  const float midX = (g.minX() + g.maxX()) * 0.5f, midZ = (g.minZ() + g.maxZ()) * 0.5f;
  struct Wall {
    const char* name;
    Vec3 centre;
    Vec3 size;
  };
  // Each centre lies half a thickness outside the terrain, so the inner face meets its edge: with
  // maxX at 500 the east wall spans 500 to 520. The north and south walls are longer by one
  // thickness at both ends, which closes the corners the other two leave open.
  const Wall walls[] = {
      {"EdgeNorth",
       {midX, bottom, g.maxZ() + kEdgeWall * 0.5f},
       {width + 2 * kEdgeWall, kWallHeight, kEdgeWall}},
      {"EdgeSouth",
       {midX, bottom, g.minZ() - kEdgeWall * 0.5f},
       {width + 2 * kEdgeWall, kWallHeight, kEdgeWall}},
      {"EdgeEast", {g.maxX() + kEdgeWall * 0.5f, bottom, midZ}, {kEdgeWall, kWallHeight, depth}},
      {"EdgeWest", {g.minX() - kEdgeWall * 0.5f, bottom, midZ}, {kEdgeWall, kWallHeight, depth}},
  };
  for (const Wall& w : walls) {
    t.out.restrictedAreas.push_back(
        parts::triggerBox(t.scene, w.name, holder, w.centre, Quat::identity(), w.size, "Untagged"));
  }
}

void TrackZones::buildMud(TrackContext& t) {
  Node& holder = parts::child(t.scene, "MudZones", t.root).node();
  // Set before the loop, so the parent is there even on a track without mud.
  t.out.environment.MudPatches_Parent = holder;
  int n = 0;
  for (const TrackData::Stretch& mud : t.data.mudZones) {
    const float middle = mud.at + mud.length * 0.5f;
    const RoadSurface::Frame f = t.road.frameAt(middle);
    const Across a = acrossRoad(t, mud, mud.at);
    const Vec3 level = Vec3(f.right.x, 0.0f, f.right.z).normalized();
    SceneObject& zone = parts::triggerBox(t.scene, "Mud_" + std::to_string(n++), holder,
                                          f.position + level * a.centre, f.uprightRotation(),
                                          {2.0f * a.half, 4.0f, mud.length}, Constants::MudTag);
    // The patch's points come from the road's frames and are not relative to the zone, so it is
    // made under the track's root and only then attached to its zone.
    parts::meshObject(t.scene, "Patch", t.root, mudPatch(t, mud), t.palette.mud)
        .node()
        .setParent(&zone.node());
    t.out.mudZones.push_back(zone);
  }
}

}  // namespace dg
