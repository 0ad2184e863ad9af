#pragma once
// A triangle-mesh collider over a Mesh in the node's local frame (the node's scale applies).
//
// As a static collider the mesh is used triangle for triangle (tracks, terrain, ramps); rays
// report the triangle they hit. On a body, or with setConvex(true), its convex hull is used
// instead, since moving concave meshes are neither stable nor cheap. The collider reads the
// mesh when it builds (when enabled, on setMesh or when the node's scale changes); later
// edits of the mesh are seen after setMesh. Triangles whose indices point past the vertices
// are skipped with an error naming the mesh; a mesh without a usable triangle collides with
// nothing.

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace dg {

class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}

  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<const Mesh> mesh);
  bool convex() const { return convex_; }
  void setConvex(bool on);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
  ShapeJob shapeJob(const Vec3& scale) const override;
  float volume(const Vec3& scale) const override;
  Vec3 localCenter() const override;

 private:
  std::shared_ptr<const Mesh> mesh_;
  bool convex_ = false;
};

}  // namespace dg
