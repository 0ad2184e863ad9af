#include "platform/render/MeshRenderer.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderWorld.h"

namespace dg {

void MeshRenderer::onEnable() { scene().system<RenderWorld>().add(*this); }
void MeshRenderer::onDisable() { scene().system<RenderWorld>().remove(*this); }

}  // namespace dg
