#pragma once
// Triangle geometry made by the content builders: positions with optional normals, texture
// coordinates and vertex colours, and indices in groups of three (clockwise seen from the front,
// with X right, Y up and Z forward, so a triangle's normal is (b - a) x (c - a)). The drawing code
// uploads it; triangle-mesh colliders and the navigation-mesh builder read the same data.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace dg {

struct Mesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // empty, or one per position
  std::vector<Vec2> uvs;      // empty, or one per position
  std::vector<Color> colors;  // empty, or one per position
  std::vector<uint32_t> indices;

  size_t vertexCount() const { return positions.size(); }
  size_t triangleCount() const { return indices.size() / 3; }
  Bounds bounds() const;
  // Smooth normals from the triangles, weighted by their area.
  void recalculateNormals();
  // Appends another mesh's geometry (its indices shifted past ours). An attribute survives
  // only when both meshes have it for every vertex.
  void append(const Mesh& other);
  // Stamps every change, so drawing code knows when to upload again.
  uint64_t revision = 0;
};

}  // namespace dg
