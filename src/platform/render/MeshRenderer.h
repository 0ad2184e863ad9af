#pragma once
// Draws a mesh at its object's node with one material. Disabled or on an inactive object,
// it is not drawn.

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace dg {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, MaterialPtr material)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  std::shared_ptr<const Mesh> mesh;
  MaterialPtr material;
  bool castShadows = true;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace dg
