#include "content/track/TrackSurfaces.h"

#include <cstdio>

#include "content/geometry/RoadMesh.h"
#include "content/parts/SceneParts.h"
#include "content/track/TrackContext.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/render/MeshRenderer.h"
#include "state/Constants.h"

namespace dg {

namespace {

// The terrain is drawn after the road and what stands on it, which hide much of it.
constexpr int kRoadFirst = 0;
constexpr int kTerrainAfter = 1;

// Solid pieces under one holder object, named holder name + number.
void pieces(TrackContext& t, const char* name,
            const std::vector<std::shared_ptr<const Mesh>>& meshes, const MaterialPtr& material,
            bool walkable, int drawOrder) {
  Node& holder = parts::child(t.scene, name, t.root).node();
  for (size_t i = 0; i < meshes.size(); ++i) {
    char piece[48];
    std::snprintf(piece, sizeof piece, "%s_%02zu", name, i);
    SceneObject& o =
        parts::solidMesh(t.scene, piece, holder, meshes[i], material, Constants::GroundTag);
    MeshRenderer& drawn = *o.getComponent<MeshRenderer>();
    drawn.drawOrder = drawOrder;
    // The ground only receives shadows: its gentle slopes cast none worth the map's time.
    drawn.castShadows = false;
    if (!walkable) continue;
    o.addComponent<NavMeshSource>(meshes[i]);
    t.out.walkableMeshes.push_back(meshes[i]);
  }
}

}  // namespace

void TrackSurfaces::build(TrackContext& t) {
  const std::string prefix = "Track" + std::to_string(t.data.number);
  Environment_Class& e = t.out.environment;
  e.EnvironmentRoad_Mat = makeMaterial(prefix + "Road", Color::white(), e.GreenRoad_Tex);
  e.EnvironmentGround_Mat = makeMaterial(prefix + "Ground", Color::white(), e.GreenGroundTex);
  const RoadMesh::Result road = RoadMesh::build(t.road, t.data.shoulderWidth);
  pieces(t, "Road", road.surfaces, e.EnvironmentRoad_Mat, true, kRoadFirst);
  pieces(t, "Shoulders", road.shoulders, e.EnvironmentGround_Mat, true, kRoadFirst);
  pieces(t, "Terrain", t.ground.meshes(RoadMesh::kGroundTexture, kTerrainChunks),
         e.EnvironmentGround_Mat, false, kTerrainAfter);
}

}  // namespace dg
