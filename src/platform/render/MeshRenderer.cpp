/*
 * Lists a renderer in its scene's RenderWorld while it is enabled and removes it when disabled.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderWorld.h"

namespace dg {

void MeshRenderer::onEnable() {
  scene().system<RenderWorld>().renderers().add(*this);
}
void MeshRenderer::onDisable() {
  scene().system<RenderWorld>().renderers().remove(*this);
}

}  // namespace dg
