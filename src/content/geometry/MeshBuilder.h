#pragma once
// Collects triangles for one mesh. Front faces wind clockwise seen from the front, so a
// triangle's outward normal is (b - a) x (c - a): list the corners of a face in clockwise
// order as seen from outside it.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/math/Mat4.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/render/Mesh.h"

namespace dg {

class MeshBuilder {
 public:
  uint32_t vertex(const Vec3& position, const Vec3& normal, const Vec2& uv);
  void triangle(uint32_t a, uint32_t b, uint32_t c);
  // Corners a, b, c, d clockwise as seen from the front.
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // A flat convex face with vertices of its own: its normal comes from the first three
  // corners and its texture coordinates span 0..1 across it.
  void flatPolygon(std::initializer_list<Vec3> corners);
  // Another mesh's triangles, moved by transform (normals turned with it).
  void append(const Mesh& part, const Mat4& transform = Mat4::identity());

  size_t vertexCount() const { return mesh_.positions.size(); }
  size_t triangleCount() const { return mesh_.triangleCount(); }
  Mesh& mesh() { return mesh_; }
  // The finished mesh; with smoothNormals the normals are recomputed from the triangles.
  std::shared_ptr<const Mesh> build(std::string name, bool smoothNormals = false);

 private:
  Mesh mesh_;
};

}  // namespace dg
