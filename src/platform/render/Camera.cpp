#include "platform/render/Camera.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderWorld.h"

namespace dg {

Camera* Camera::main(const Scene& scene) {
  for (SceneObject* o : scene.findAllWithTag("MainCamera")) {
    for (Camera* c : o->getComponents<Camera>()) {
      if (c->isActiveAndEnabled()) return c;
    }
  }
  return nullptr;
}

void Camera::onEnable() {
  scene().system<RenderWorld>().cameras().add(*this);
}
void Camera::onDisable() {
  scene().system<RenderWorld>().cameras().remove(*this);
}

}  // namespace dg
