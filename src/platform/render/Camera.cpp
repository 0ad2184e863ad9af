#include "platform/render/Camera.h"

#include "platform/core/Scene.h"

namespace dg {

Camera* Camera::main(const Scene& scene) {
  for (SceneObject* o : scene.findAllWithTag("MainCamera")) {
    for (Camera* c : o->getComponents<Camera>()) {
      if (c->isActiveAndEnabled()) return c;
    }
  }
  return nullptr;
}

}  // namespace dg
