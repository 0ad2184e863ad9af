/*
 * Lays strips of quads along the road lines, once draped on the ground in pieces and once as a
 * wide flat picture for the mini-map. Both go through strip(), which takes the height as a
 * function, so they differ only in height, width, length and material. The ground roads use the
 * material already in the shared record, while the mini-map's paint is made here and stored there.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "content/freeride/OpenMapBuilder.h"
#include "content/freeride/OpenMapContext.h"
#include "content/geometry/MeshBuilder.h"
#include "content/hud/MapColours.h"
#include "content/parts/SceneParts.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace dg::openmap {

namespace {

constexpr int kSamplesPerPiece = 50;  // 100 m of road per drawn piece
// Across the road: its two edges and its centre line, so it follows the ground's shape.
constexpr float kAcross[] = {-1.0f, 0.0f, 1.0f};
constexpr float kRoadTexture = 10.0f;  // metres of road per repeat of its picture

// The second component is the map's z: heading along +z (0, 1) gives +x (1, 0) as the right.
Vec2 rightOf(const Vec2& direction) {
  return {direction.y, -direction.x};
}

// One strip of the road from sample `from` to sample `to`, each vertex at `height(x, z)`.
template <class Height>
std::shared_ptr<const Mesh> strip(const RoadLine& road, size_t from, size_t to, float halfWidth,
                                  Height height, const char* name) {
  MeshBuilder b;
  const std::vector<Vec2>& s = road.samples();
  // The end sample is included, so there is one more row of vertices than of quads.
  for (size_t i = from; i <= to; ++i) {
    // Measured from the road's start and not the piece's, so the picture runs on across joins:
    // with 2 m samples, sample 50 has texture coordinate 10 in both pieces that share it.
    const float along = RoadLine::kStep * static_cast<float>(i);
    const Vec2 side = rightOf(road.direction(along));
    for (float across : kAcross) {
      const Vec2 p = s[i] + side * (across * halfWidth);
      b.vertex({p.x, height(p.x, p.y), p.y}, Vec3::up(),
               {(across + 1.0f) * 0.5f, along / kRoadTexture});
    }
  }
  const uint32_t columns = std::size(kAcross);
  for (uint32_t row = 0; row < static_cast<uint32_t>(to - from); ++row) {
    for (uint32_t col = 0; col + 1 < columns; ++col) {
      const uint32_t a = row * columns + col;
      // Goes to the next row first and then across, the same turn as the ground's triangles. For
      // row 1, column 1 the corners are 4, 7, 8 and 5.
      b.quad(a, a + columns, a + columns + 1, a + 1);
    }
  }
  return b.build(name, true);
}

}  // namespace

void buildRoads(OpenMapContext& c) {
  Node& holder = parts::child(c.scene, "Roads", c.root).node();
  for (size_t r = 0; r < c.roads.size(); ++r) {
    const RoadLine& road = c.roads[r];
    // The size is unsigned, so a road must have at least one sample here.
    const size_t last = road.samples().size() - 1;
    auto height = [&c](float x, float z) {
      return c.ground.heightAt(x, z) + OpenMapBuilder::kRoadLift;
    };
    // Each piece starts on the sample where the previous one ended, which leaves no gap. With 121
    // samples the pieces run 0 to 50, 50 to 100 and 100 to 120.
    for (size_t from = 0, piece = 0; from < last; from += kSamplesPerPiece, ++piece) {
      const size_t to = std::min(last, from + kSamplesPerPiece);
      // The road lines and the data's roads are matched by index, so both lists must keep the same
      // order.
      const std::string name = c.data.roads[r].name + "_" + std::to_string(piece);
      SceneObject& o = parts::meshObject(c.scene, name, holder,
                                         strip(road, from, to, road.halfWidth(), height, "Road"),
                                         c.out.roadMaterial);
      o.getComponent<MeshRenderer>()->castShadows = false;
    }
  }
}

void buildMiniMapPicture(OpenMapContext& c, int layer, float height) {
  SceneObject& picture = parts::child(c.scene, "MiniMapPicture", c.root);
  const MaterialPtr paint =
      makeMaterial("MiniMapRoad", MapColours::of(Weather::Green).road, nullptr, Shading::Unlit);
  // All the strips share this one paint, so a colour change through the record reaches every road
  // on the mini-map.
  c.out.miniMapRoadMaterial = paint;
  for (size_t r = 0; r < c.roads.size(); ++r) {
    const RoadLine& road = c.roads[r];
    // Drawn wider than the road so it reads on a small map.
    SceneObject& o =
        parts::meshObject(c.scene, c.data.roads[r].name + "_Map", picture.node(),
                          strip(
                              road, 0, road.samples().size() - 1, road.halfWidth() * 2.5f,
                              [height](float, float) { return height; }, "MiniMapRoad"),
                          paint);
    o.setLayer(layer);
    o.getComponent<MeshRenderer>()->castShadows = false;
  }
}

}  // namespace dg::openmap
