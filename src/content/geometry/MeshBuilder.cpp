/*
 * Collects vertices and triangles in one mesh and hands it over finished. Polygons and appended
 * parts go through vertex(), which keeps positions, normals and texture coordinates the same
 * length, so one index serves all three. build() moves the mesh out, so it is the last call on a
 * builder.
 */
#include "content/geometry/MeshBuilder.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace dg {

uint32_t MeshBuilder::vertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
  mesh_.positions.push_back(position);
  mesh_.normals.push_back(normal);
  mesh_.uvs.push_back(uv);
  return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c) {
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  triangle(a, b, c);
  triangle(a, c, d);
}

// The corners must lie in one plane and form a convex outline, the first three not in a line;
// their order decides which way the normal points.
void MeshBuilder::flatPolygon(std::initializer_list<Vec3> corners) {
  const std::vector<Vec3> p(corners);
  if (p.size() < 3) return;
  const Vec3 normal = cross(p[1] - p[0], p[2] - p[0]).normalized();
  const Vec3 across = (p[1] - p[0]).normalized();
  const Vec3 along = cross(normal, across);
  float minU = 1e30f, maxU = -1e30f, minV = 1e30f, maxV = -1e30f;
  for (const Vec3& c : p) {
    minU = std::min(minU, dot(c, across));
    maxU = std::max(maxU, dot(c, across));
    minV = std::min(minV, dot(c, along));
    maxV = std::max(maxV, dot(c, along));
  }
  // Texture coordinates run from 0 to 1 over the polygon's extent whatever its size; the floor
  // avoids dividing by zero.
  const float spanU = std::max(maxU - minU, 1e-6f), spanV = std::max(maxV - minV, 1e-6f);
  const uint32_t first = static_cast<uint32_t>(vertexCount());
  for (const Vec3& c : p)
    vertex(c, normal, {(dot(c, across) - minU) / spanU, (dot(c, along) - minV) / spanV});
  // A fan from the first corner: five corners give (0,1,2), (0,2,3) and (0,3,4).
  for (uint32_t i = 1; i + 1 < p.size(); ++i) triangle(first, first + i, first + i + 1);
}

void MeshBuilder::append(const Mesh& part, const Mat4& transform) {
  // Taken before any vertex is added: with 10 vertices present, the part's index 0 becomes 10.
  const uint32_t base = static_cast<uint32_t>(vertexCount());
  for (size_t i = 0; i < part.positions.size(); ++i) {
    const Vec3 n = i < part.normals.size()
                       ? transform.transformDirection(part.normals[i]).normalized()
                       : Vec3::up();
    const Vec2 uv = i < part.uvs.size() ? part.uvs[i] : Vec2();
    vertex(transform.transformPoint(part.positions[i]), n, uv);
  }
  for (uint32_t index : part.indices) mesh_.indices.push_back(base + index);
}

std::shared_ptr<const Mesh> MeshBuilder::build(std::string name, bool smoothNormals) {
  mesh_.name = std::move(name);
  if (smoothNormals) mesh_.recalculateNormals();
  // The lists grew by doubling; a finished mesh lives as long as its scene, so it keeps only
  // what it holds (a track's scenery is a few large meshes).
  mesh_.positions.shrink_to_fit();
  mesh_.normals.shrink_to_fit();
  mesh_.uvs.shrink_to_fit();
  mesh_.colors.shrink_to_fit();
  mesh_.indices.shrink_to_fit();
  ++mesh_.revision;
  return std::make_shared<const Mesh>(std::move(mesh_));
}

}  // namespace dg
