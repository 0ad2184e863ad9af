/*
 * Builds the mini-map's marks as small flat meshes around their own origin and wraps them in scene
 * objects. The kind of mark selects name, colour and outline; disc or polygon helpers then append
 * coloured vertices and a triangle fan. Each call for a mesh makes a new one, while the material
 * is created once and shared, which works because the colours sit in the vertices.
 */
#include "content/hud/MapMarkers.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace dg {

namespace {

const Color kPlayer = Color::rgb8(255, 220, 40);
const Color kRider = Color::rgb8(225, 60, 40);
const Color kCoin = Color::rgb8(255, 190, 30);
const Color kDiamond = Color::rgb8(80, 220, 255);

Color colourOf(MapMarker kind) {
  switch (kind) {
    case MapMarker::Rider:
      return kRider;
    case MapMarker::Coin:
      return kCoin;
    case MapMarker::Diamond:
      return kDiamond;
    case MapMarker::Player:
      // Leaves the switch for the return below, which also covers a value outside the enum.
      break;
  }
  return kPlayer;
}

const char* nameOf(MapMarker kind) {
  switch (kind) {
    case MapMarker::Rider:
      return "MiniMapRider";
    case MapMarker::Coin:
      return "MiniMapCoin";
    case MapMarker::Diamond:
      return "MiniMapDiamond";
    case MapMarker::Player:
      break;
  }
  return "MiniMapPlayer";
}

// A fan of triangles around the centre, `radius` of the size.
void addDisc(Mesh& mesh, float radius, const Color& colour, float size) {
  constexpr int kSides = 12;
  // Taken before the vertices are added, so the indices stay right in a mesh that already holds
  // some.
  const auto centre = static_cast<uint32_t>(mesh.positions.size());
  mesh.positions.push_back(Vec3::zero());
  for (int i = 0; i < kSides; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kSides;
    mesh.positions.push_back(Vec3(std::sin(angle), 0.0f, std::cos(angle)) * (radius * size));
  }
  // One colour per vertex: the twelve on the rim and the centre.
  mesh.colors.insert(mesh.colors.end(), kSides + 1, colour);
  for (uint32_t i = 0; i < kSides; ++i) {
    // The remainder closes the fan: for i = 11 the last corner is centre + 1 again, not a vertex
    // past the rim.
    mesh.indices.insert(mesh.indices.end(),
                        {centre, centre + 1 + i, centre + 1 + (i + 1) % kSides});
  }
}

// A flat polygon of the given corners (clockwise seen from above), as a fan from the first.
void addPolygon(Mesh& mesh, std::initializer_list<Vec3> corners, const Color& colour, float size) {
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  for (const Vec3& corner : corners) {
    mesh.positions.push_back(corner * size);
    mesh.colors.push_back(colour);
  }
  // Four corners give the triangles 0-1-2 and 0-2-3; fewer than three give none. The outline must
  // be convex for a fan from one corner to fill it.
  for (uint32_t i = 1; i + 1 < corners.size(); ++i)
    mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
}

}  // namespace

std::shared_ptr<const Mesh> mapMarkerMesh(MapMarker kind, float size) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = nameOf(kind);
  const Color colour = colourOf(kind);
  switch (kind) {
    case MapMarker::Player:
      // The tip lies 1.2 sizes ahead of the origin and the tail 0.9 behind, so the arrow turns
      // about a point inside it.
      addPolygon(*mesh, {{0, 0, 1.2f}, {0.8f, 0, -0.9f}, {-0.8f, 0, -0.9f}}, colour, size);
      break;
    case MapMarker::Rider:
      addDisc(*mesh, 0.6f, colour, size);
      break;
    case MapMarker::Coin:
      addDisc(*mesh, 0.4f, colour, size);
      break;
    case MapMarker::Diamond:
      addPolygon(*mesh, {{0, 0, 0.9f}, {0.6f, 0, 0}, {0, 0, -0.9f}, {-0.6f, 0, 0}}, colour, size);
      break;
  }
  return mesh;
}

MaterialPtr mapPictureMaterial() {
  static const MaterialPtr material =
      makeMaterial("MiniMap", Color::white(), nullptr, Shading::Unlit);
  return material;
}

SceneObject& makeMapMarker(Scene& scene, Node& parent, const char* name, MapMarker kind, float size,
                           int layer) {
  SceneObject& o = scene.createObject(name, &parent);
  o.setLayer(layer);
  o.addComponent<MeshRenderer>(mapMarkerMesh(kind, size), mapPictureMaterial()).castShadows = false;
  return o;
}

}  // namespace dg
