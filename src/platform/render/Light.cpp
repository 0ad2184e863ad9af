/*
 * Keeps a light in its scene's render world list, which frame lighting reads, while it is enabled.
 */
#include "platform/render/Light.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderWorld.h"

namespace dg {

void Light::onEnable() {
  scene().system<RenderWorld>().lights().add(*this);
}
void Light::onDisable() {
  scene().system<RenderWorld>().lights().remove(*this);
}

}  // namespace dg
