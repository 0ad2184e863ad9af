#include "platform/render/Camera.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderWorld.h"

namespace dg {

// The cameras switched on are few and listed by the render world, where the scene holds
// thousands of objects: the scene is searched (for its order) only when more than one of
// them is a main camera. Asked every frame, and during an opening there is often none.
Camera* Camera::main(const Scene& scene) {
  Camera* only = nullptr;
  int found = 0;
  if (const RenderWorld* world = scene.findSystem<RenderWorld>()) {
    for (Camera* c : world->cameras().items()) {
      if (!c->object().compareTag("MainCamera") || !c->isActiveAndEnabled()) continue;
      only = c;
      if (++found > 1) break;
    }
    if (found <= 1) return only;
  }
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
