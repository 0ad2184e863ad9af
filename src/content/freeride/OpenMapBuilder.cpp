/*
 * Turns map data into scene objects: chunked ground, roads, ramps, landmarks, trees, poses, pickup
 * layouts and fly-over shots. build() sets up the road lines, the ground and a shared context,
 * then MapBuild and the openmap functions add their parts to the scene and put what callers need
 * into the result. Places given as a road and a position along it become world poses through the
 * context's onRoad, beside and alongRoad. The ground material must be set before the ground is
 * built, and the ground before the trees, because the later step reads what the earlier one
 * stored.
 */
#include "content/freeride/OpenMapBuilder.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "content/data/OpenMapData.h"
#include "content/freeride/OpenMapContext.h"
#include "content/freeride/OpenMapLandmarks.h"
#include "content/freeride/TerrainLod.h"
#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/Palette.h"
#include "content/parts/SceneParts.h"
#include "content/stunt/StuntRamps.h"
#include "content/textures/TrackTextures.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "state/Constants.h"

namespace dg {

namespace {

// The ground is drawn after what lies on it (roads, jumps), which hides much of it.
constexpr int kGroundDrawOrder = 1;
constexpr int kCoarseStep = 4;
// Trees keep off the roads' levelled ground and this far from a landmark.
constexpr float kTreeRoadClearance = 6.0f;
constexpr float kTreeLandmarkClearance = 25.0f;

std::string chunkName(const char* kind, int cx, int cz) {
  char name[48];
  std::snprintf(name, sizeof name, "%s_%02d_%02d", kind, cx, cz);
  return name;
}

class MapBuild {
 public:
  explicit MapBuild(OpenMapContext& c) : c_(c) {}

  // Creates the chunks row by row, cz outside and cx inside, so the children of Detail end up at
  // index cz * chunks + cx. trees() finds its parent nodes by that index, so the loop order must
  // not change alone.
  void ground() {
    Node& colliders = parts::child(c_.scene, "TerrainColliders", c_.root).node();
    detail_ = &parts::child(c_.scene, "Detail", c_.root).node();
    Node& coarse = parts::child(c_.scene, "Coarse", c_.root).node();
    SceneObject& lodObject = parts::child(c_.scene, "TerrainLod", c_.root);
    TerrainLod& lod = lodObject.addComponent<TerrainLod>();
    lod.detailDistance = c_.data.terrain.detailDistance;
    c_.out.lod = lod;
    const int chunks = c_.ground.chunksPerSide();
    for (int cz = 0; cz < chunks; ++cz) {
      for (int cx = 0; cx < chunks; ++cx) {
        // One fine mesh serves both the collider and the near drawing, so the bike rides on what
        // is seen. The collider is kept out of the lod pieces and stays solid while its chunk is
        // drawn coarse.
        const auto fine = c_.ground.chunkMesh(cx, cz, 1, OpenMapBuilder::kGroundTexture);
        SceneObject& solid = parts::child(c_.scene, chunkName("Ground", cx, cz), colliders);
        solid.addComponent<MeshCollider>(fine);
        solid.setTag(std::string(Constants::GroundTag));
        SceneObject& near = parts::child(c_.scene, chunkName("Detail", cx, cz), *detail_);
        drawnGround(near, fine);
        SceneObject& far = parts::child(c_.scene, chunkName("Coarse", cx, cz), coarse);
        drawnGround(far, c_.ground.chunkMesh(cx, cz, kCoarseStep, OpenMapBuilder::kGroundTexture));
        // Near and far start in opposite states, so a chunk is not drawn twice before the first
        // switch between them.
        far.setActive(false);
        lod.pieces.push_back({c_.ground.chunkCentre(cx, cz), near, far});
      }
    }
  }

  void jumps() {
    Node& holder = parts::child(c_.scene, "Jumps", c_.root).node();
    for (size_t j = 0; j < c_.data.jumps.size(); ++j) {
      const OpenMapData::Jump& jump = c_.data.jumps[j];
      StuntArenaData::Ramp ramp;
      ramp.kind = StuntArenaData::RampKind::Tabletop;
      ramp.length = jump.length;
      ramp.height = jump.height;
      // The ramp is one metre narrower than its road, so a road 8 wide gets a jump 7 wide.
      ramp.width = c_.data.roads[static_cast<size_t>(jump.place.road)].width - 1.0f;
      SceneObject& o =
          parts::solidMesh(c_.scene, "Jump_" + std::to_string(j), holder, StuntRamps::mesh(ramp),
                           c_.palette.rampDirt, Constants::GroundTag);
      // Sunk a little, so its foot meets the ground where the road rises or falls.
      o.node().setPositionAndRotation(c_.onRoad(jump.place, -0.15f), c_.alongRoad(jump.place));
    }
  }

  void landmarks() {
    Node& holder = parts::child(c_.scene, "Landmarks", c_.root).node();
    for (const OpenMapData::Landmark& l : c_.data.landmarks) {
      const float ground = c_.ground.heightAt(l.position.x, l.position.y);
      c_.out.landmarks.push_back(
          openmap::buildLandmark(c_.scene, holder, l, ground, c_.palette).node());
    }
  }

  void trees() {
    // The same seed gives the same trees as long as the draws keep their order. A rejected spot
    // uses two draws and a planted tree three, so a changed clearance can move the trees after it
    // too.
    Random random(c_.data.treeSeed);
    const int chunks = c_.ground.chunksPerSide();
    std::vector<MeshBuilder> trunks(static_cast<size_t>(chunks * chunks));
    std::vector<MeshBuilder> crowns(trunks.size()), solids(trunks.size());
    const float half = c_.ground.halfSize() - 40.0f;
    // Gives up after 20 tries per wanted tree, so a map with little free ground gets fewer trees
    // instead of looping forever: 100 trees allow 2000 attempts.
    for (int planted = 0, attempt = 0; planted < c_.data.trees && attempt < c_.data.trees * 20;
         ++attempt) {
      const float x = random.range(-half, half), z = random.range(-half, half);
      if (!clearForTree(x, z)) continue;
      const float height = random.range(5.0f, 10.0f), radius = height * 0.035f;
      const Vec3 base(x, c_.ground.heightAt(x, z) - 0.2f, z);
      const size_t chunk = chunkOf(x, z);
      // For a height of 10 the trunk has a radius of 0.35, is 4 tall and is centred 2 above the
      // base. The collider is 0.45 by 5, a little larger than the drawn trunk.
      trunks[chunk].append(shapes::cylinder(radius, height * 0.4f, 5),
                           Mat4::translation(base + Vec3(0, height * 0.2f, 0)));
      crowns[chunk].append(shapes::cone(height * 0.22f, height * 0.7f, 6),
                           Mat4::translation(base + Vec3(0, height * 0.3f, 0)));
      solids[chunk].append(shapes::cylinder(radius + 0.1f, height * 0.5f, 5),
                           Mat4::translation(base + Vec3(0, height * 0.25f, 0)));
      ++planted;
    }
    for (int cz = 0; cz < chunks; ++cz) {
      for (int cx = 0; cx < chunks; ++cx) {
        const size_t i = static_cast<size_t>(cz * chunks + cx);
        if (solids[i].vertexCount() == 0) continue;
        // Trunks and crowns hang under the chunk's Detail node and are hidden with it, while their
        // collider hangs under the root and stays solid at a distance.
        Node& detail = detail_->child(static_cast<int>(i));
        parts::meshObject(c_.scene, "Trunks", detail, trunks[i].build("TreeTrunks"),
                          c_.palette.bark);
        parts::meshObject(c_.scene, "Crowns", detail, crowns[i].build("TreeCrowns"),
                          c_.palette.leaves);
        parts::child(c_.scene, chunkName("TreeTrunks", cx, cz), c_.root)
            .addComponent<MeshCollider>(solids[i].build("TreeSolid"));
      }
    }
  }

  void poses() {
    SceneObject& start = parts::child(c_.scene, "StartPos", c_.root);
    place(start.node(), c_.data.start, OpenMapBuilder::kPoseHeight);
    c_.out.start = start.node();
    Node& holder = parts::child(c_.scene, "RespawnPoints", c_.root).node();
    for (size_t i = 0; i < c_.data.respawnPoints.size(); ++i) {
      Node& point = parts::child(c_.scene, "Respawn_" + std::to_string(i), holder).node();
      place(point, c_.data.respawnPoints[i], OpenMapBuilder::kPoseHeight);
      c_.out.respawnPoints.push_back(point);
    }
  }

  void pickupLayouts() {
    Node& holder = parts::child(c_.scene, "PickupLayouts", c_.root).node();
    for (size_t s = 0; s < c_.data.layouts.size(); ++s) {
      const OpenMapData::PickupLayout& layout = c_.data.layouts[s];
      char name[32];
      std::snprintf(name, sizeof name, "Layout_%02zu", s);
      Node& set = parts::child(c_.scene, name, holder).node();
      for (int k = 0; k < layout.count; ++k) {
        // A layout runs along a single road in even steps: starting at 100 with a spacing of 12,
        // pickup 3 is at 136.
        const OpenMapData::RoadPlace at{layout.first.road,
                                        layout.first.at + layout.spacing * static_cast<float>(k)};
        std::snprintf(name, sizeof name, "Pickup_%02d", k);
        place(parts::child(c_.scene, name, set).node(), at, OpenMapBuilder::kPickupHeight);
      }
      c_.out.layouts.push_back(set);
    }
  }

 private:
  void drawnGround(SceneObject& holder, std::shared_ptr<const Mesh> mesh) {
    SceneObject& o = parts::meshObject(c_.scene, "Ground", holder.node(), std::move(mesh),
                                       c_.out.groundMaterial);
    MeshRenderer& drawn = *o.getComponent<MeshRenderer>();
    drawn.drawOrder = kGroundDrawOrder;
    drawn.castShadows = false;
  }

  void place(Node& node, const OpenMapData::RoadPlace& at, float lift) const {
    node.setPositionAndRotation(c_.onRoad(at, lift), c_.alongRoad(at));
  }

  bool clearForTree(float x, float z) const {
    if (c_.ground.distanceFromRoad(x, z) < c_.data.roadFlatWidth + kTreeRoadClearance) return false;
    for (const OpenMapData::Landmark& l : c_.data.landmarks) {
      if ((l.position - Vec2{x, z}).magnitude() < kTreeLandmarkClearance) return false;
    }
    return true;
  }

  size_t chunkOf(float x, float z) const {
    const int chunks = c_.ground.chunksPerSide();
    // With a half size of 500 and 10 chunks, size is 100, so x = 120 falls in column (120 + 500) /
    // 100 = 6. The clamp keeps x = 500, which would give 10, in the last column, 9.
    const float size = 2.0f * c_.ground.halfSize() / static_cast<float>(chunks);
    const int cx = std::clamp(static_cast<int>((x + c_.ground.halfSize()) / size), 0, chunks - 1);
    const int cz = std::clamp(static_cast<int>((z + c_.ground.halfSize()) / size), 0, chunks - 1);
    return static_cast<size_t>(cz * chunks + cx);
  }

  OpenMapContext& c_;
  Node* detail_ = nullptr;
};

}  // namespace

Vec3 OpenMapContext::onRoad(const OpenMapData::RoadPlace& place, float lift) const {
  const Vec2 p = roads[static_cast<size_t>(place.road)].at(place.at);
  return {p.x, ground.heightAt(p.x, p.y) + lift, p.y};
}

Vec3 OpenMapContext::beside(const OpenMapData::RoadPlace& place, float side, float lift) const {
  const RoadLine& road = roads[static_cast<size_t>(place.road)];
  const Vec2 d = road.direction(place.at);
  // {d.y, -d.x} is the road's direction turned a quarter: for a road heading +Z, (0, 1), it is (1,
  // 0), so a positive side moves towards +X and a negative one the other way. The height is then
  // read at the shifted point, not on the road.
  const Vec2 p = road.at(place.at) + Vec2{d.y, -d.x} * side;
  return {p.x, ground.heightAt(p.x, p.y) + lift, p.y};
}

Quat OpenMapContext::alongRoad(const OpenMapData::RoadPlace& place) const {
  const Vec2 d = roads[static_cast<size_t>(place.road)].direction(place.at);
  // x goes first in atan2 so that 0 degrees faces +Z and 90 faces +X. Pitch and roll stay zero, so
  // poses are level even on a climbing road.
  return Quat::euler(0.0f, std::atan2(d.x, d.y) * math::kRadToDeg, 0.0f);
}

BuiltOpenMap OpenMapBuilder::build(Scene& scene, const OpenMapData& map, const Palette& palette,
                                   int miniMapLayer, float miniMapHeight) {
  std::vector<RoadLine> roads;
  for (const OpenMapData::Road& road : map.roads) roads.emplace_back(road);
  const OpenMapGround ground(map, roads);
  BuiltOpenMap out;
  SceneObject& root = scene.createObject("OpenMap_" + map.name);
  out.root = root;
  out.halfSize = ground.halfSize();
  out.lowest = ground.lowest();
  out.roadMaterial =
      makeMaterial("OpenMapRoad", Color::white(), TrackTextures::road(Weather::Green));
  out.groundMaterial =
      makeMaterial("OpenMapGround", Color::white(), TrackTextures::ground(Weather::Green));
  // The context writes into `out` and MapBuild keeps a reference to the context, so neither may be
  // kept after this call.
  OpenMapContext context{scene, map, roads, ground, palette, root.node(), out};
  MapBuild build(context);
  build.ground();
  openmap::buildRoads(context);
  openmap::buildSurfaces(context);
  build.jumps();
  build.landmarks();
  openmap::buildDrums(context);
  build.trees();
  build.poses();
  build.pickupLayouts();
  openmap::buildTouchBikeStunts(context);
  // Shot heights are given above the ground: a y of 20 over ground at 5 becomes 25. The look-at
  // point has no height of its own and is laid on the ground.
  for (const OpenMapData::Shot& shot : map.introShots) {
    const Vec3& p = shot.position;
    const Vec2& look = shot.lookAt;
    out.introShots.push_back({shot.at,
                              {p.x, ground.heightAt(p.x, p.z) + p.y, p.z},
                              {look.x, ground.heightAt(look.x, look.y), look.y}});
  }
  openmap::buildMiniMapPicture(context, miniMapLayer, miniMapHeight);
  return out;
}

}  // namespace dg
