#include "content/track/TrackZones.h"

#include <cmath>
#include <string>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/ValueNoise.h"
#include "content/parts/SceneParts.h"
#include "content/track/TrackContext.h"
#include "platform/core/Scene.h"
#include "platform/math/MathUtil.h"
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

Across acrossRoad(const TrackContext& t, const TrackData::Stretch& mud, float at) {
  if (mud.width > 0.0f) return {mud.offset, mud.width * 0.5f};
  return {0.0f, t.edge(at)};
}

// A puddle of mud on the road: a grid whose corners fade out toward a wobbling outline (soft
// edges, drawn blended) and whose middle holds wet, sky-grey sheen between the dark ruts.
std::shared_ptr<const Mesh> mudPatch(const TrackContext& t, const TrackData::Stretch& mud) {
  const RoadSurface& road = t.road;
  constexpr float kStep = 1.0f;
  constexpr int kAcross = 9;
  constexpr float kLift = 0.04f;  // above the road, so the patch is drawn on top
  const Color dark = Color::rgb8(62, 42, 26), wet = Color::rgb8(112, 104, 98);
  const ValueNoise noise(static_cast<uint32_t>(mud.at * 10.0f) + 17u);
  const int rows = std::max(3, static_cast<int>(mud.length / kStep) + 1);
  MeshBuilder b;
  for (int r = 0; r < rows; ++r) {
    const float along = static_cast<float>(r) / static_cast<float>(rows - 1);
    const float s = mud.at + mud.length * along;
    const RoadSurface::Frame f = road.frameAt(s);
    // No wider than the road.
    const Across a = acrossRoad(t, mud, s);
    const float half = std::fmin(a.half, f.width * 0.5f - std::fabs(a.centre)) - 0.6f;
    for (int c = 0; c < kAcross; ++c) {
      const float across = static_cast<float>(c) / (kAcross - 1) * 2.0f - 1.0f;
      const float wobble = (noise.at(s * 0.4f, across * 2.0f) - 0.5f) * 0.5f;
      const float reach = std::max(std::fabs(across), std::fabs(along * 2.0f - 1.0f)) + wobble;
      const float solid = 1.0f - math::clamp01((reach - 0.45f) / 0.5f);
      const float sheen = math::clamp01((noise.at(s * 0.3f + 40.0f, across * 1.5f) - 0.5f) * 3.0f);
      b.vertex(f.point(a.centre + half * across) + f.up * kLift, f.up,
               {(across + 1.0f) * 0.5f, s / 4.0f});
      b.mesh().colors.push_back(lerp(dark, wet, sheen * solid).withAlpha(solid * 0.95f));
    }
  }
  for (uint32_t r = 0; r + 1 < static_cast<uint32_t>(rows); ++r) {
    for (uint32_t c = 0; c + 1 < static_cast<uint32_t>(kAcross); ++c) {
      const uint32_t a = r * kAcross + c, n = (r + 1) * kAcross + c;
      b.quad(a, n, n + 1, a + 1);
    }
  }
  return b.build("MudPatch", true);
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
    parts::meshObject(t.scene, "Patch", t.root, mudPatch(t, mud), t.palette.mud)
        .node()
        .setParent(&zone.node());
    t.out.mudZones.push_back(zone);
  }
}

}  // namespace dg
