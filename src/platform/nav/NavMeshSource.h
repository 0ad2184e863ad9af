#pragma once
// Marks a mesh on its object as walkable: while the component is active and enabled, its
// triangles (placed by the object's node) go into the scene's navigation mesh. Enabling,
// disabling or changing one makes the NavMesh rebuild before agents next move.

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace dg {

class NavMeshSource : public Component {
 public:
  NavMeshSource() = default;
  explicit NavMeshSource(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}

  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<const Mesh> mesh);

  void onEnable() override;
  void onDisable() override;

 private:
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace dg
