#pragma once
// Draws a mesh at its object's node with one material. Disabled or on an inactive object,
// it is not drawn; in a level-of-detail group, it draws only in the views where its group
// chose its level.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace dg {

class LodGroup;

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, MaterialPtr material)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  std::shared_ptr<const Mesh> mesh;
  MaterialPtr material;
  bool castShadows = true;
  // Opaque surfaces are drawn by order, then nearest first. Ground that others lie on (the
  // terrain under the road) goes later, so the pixels they cover are not shaded twice.
  int drawOrder = 0;
  // Set by LodGroup::assign.
  Ref<LodGroup> lodGroup;
  int lodLevel = 0;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace dg
