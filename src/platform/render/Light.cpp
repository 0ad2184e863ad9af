#include "platform/render/Light.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderWorld.h"

namespace dg {

void Light::onEnable() { scene().system<RenderWorld>().add(*this); }
void Light::onDisable() { scene().system<RenderWorld>().remove(*this); }

}  // namespace dg
