/*
 * Builds boxes, cylinders and ground grids as new meshes owned by the caller. Box and cylinder
 * write their normals directly and repeat vertices where faces meet at a hard edge; ground shares
 * its vertices and has recalculateNormals() smooth them. In each shape the index order decides
 * which side is the front, so it must change together with the axes or corner order.
 */
#include "platform/render/MeshShapes.h"

#include <algorithm>
#include <array>

namespace dg {

std::shared_ptr<Mesh> MeshShapes::box(Vec3 size, Color color) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Box";
  const Vec3 h = size * 0.5f;
  // Each face: its normal and two axes along it, chosen so (b - a) x (c - a) points out.
  const Vec3 faces[6][3] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  for (const auto& f : faces) {
    const Vec3 n = f[0], u = f[1], v = f[2];
    const auto base = static_cast<uint32_t>(mesh->positions.size());
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const auto& c : corners) {
      // The corner is built on a cube from -1 to 1, then scaled by the half size: for size (2, 4,
      // 6), corner (-1, -1, -1) becomes (-1, -2, -3).
      mesh->positions.push_back(scale(n + u * c[0] + v * c[1], h));
      mesh->normals.push_back(n);
      mesh->uvs.push_back({(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
      mesh->colors.push_back(color);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + i);
  }
  ++mesh->revision;
  return mesh;
}

std::shared_ptr<Mesh> MeshShapes::cylinder(float radius, float width, int segments, Color color) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Cylinder";
  // Fewer than three segments would enclose no volume.
  segments = std::max(3, segments);
  const float hw = width * 0.5f;
  auto ring = [&](int i) {
    const float a = 2.0f * math::kPi * static_cast<float>(i) / static_cast<float>(segments);
    return Vec3(0, std::cos(a), std::sin(a));
  };
  auto add = [&](Vec3 p, Vec3 n) {
    mesh->positions.push_back(p);
    mesh->normals.push_back(n);
    // The texture is laid flat across the caps, in the mesh's own units; along the width of the
    // side it does not change.
    mesh->uvs.push_back({p.z, p.y});
    mesh->colors.push_back(color);
    return static_cast<uint32_t>(mesh->positions.size() - 1);
  };
  for (int i = 0; i < segments; ++i) {
    // Each segment adds its own 10 vertices: 4 for the side and 3 for each cap. Neighbouring side
    // strips repeat the same radial normals where they meet, so the side shades as round while the
    // rims stay sharp.
    const Vec3 a = ring(i), b = ring(i + 1);
    // The side, then a slice of each cap (the cap at -X faces -X, the one at +X faces +X).
    const uint32_t s0 = add({-hw, a.y * radius, a.z * radius}, a),
                   s1 = add({hw, a.y * radius, a.z * radius}, a);
    const uint32_t s2 = add({hw, b.y * radius, b.z * radius}, b),
                   s3 = add({-hw, b.y * radius, b.z * radius}, b);
    for (uint32_t k : {s0, s3, s2, s0, s2, s1}) mesh->indices.push_back(k);
    for (float side : {-1.0f, 1.0f}) {
      const Vec3 n{side, 0, 0};
      const uint32_t c = add({side * hw, 0, 0}, n);
      const uint32_t p = add({side * hw, a.y * radius, a.z * radius}, n);
      const uint32_t q = add({side * hw, b.y * radius, b.z * radius}, n);
      // The winding turns with the side, so each cap faces outwards.
      const std::array<uint32_t, 3> cap = side < 0 ? std::array{c, q, p} : std::array{c, p, q};
      for (uint32_t k : cap) mesh->indices.push_back(k);
    }
  }
  ++mesh->revision;
  return mesh;
}

std::shared_ptr<Mesh> MeshShapes::ground(float width, float depth, int cells,
                                         const std::function<float(float, float)>& height) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Ground";
  cells = std::max(1, cells);
  // A row of cells has one more point than cells: 2 cells over a width of 10 put points at -5, 0
  // and 5.
  const int n = cells + 1;
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      const float x = (static_cast<float>(i) / cells - 0.5f) * width;
      const float z = (static_cast<float>(j) / cells - 0.5f) * depth;
      // An empty function must not be called, as std::function would throw, so it means flat
      // ground at height 0.
      mesh->positions.push_back({x, height ? height(x, z) : 0.0f, z});
      mesh->uvs.push_back({x, z});
    }
  }
  for (int j = 0; j < cells; ++j) {
    for (int i = 0; i < cells; ++i) {
      // With 2 cells a side, n is 3, so the quad at i = 1, j = 0 has a = 1 and b = 4 and gives
      // triangles 1, 4, 5 and 1, 5, 2.
      const auto a = static_cast<uint32_t>(j * n + i), b = a + static_cast<uint32_t>(n);
      // a: (i, j), b: (i, j + 1); clockwise seen from above.
      for (uint32_t k : {a, b, b + 1, a, b + 1, a + 1}) mesh->indices.push_back(k);
    }
  }
  // This also raises revision, so it is not raised again here.
  mesh->recalculateNormals();
  return mesh;
}

}  // namespace dg
