#include "content/BootScene.h"

#include "platform/core/Scene.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

void buildBootScene(Scene& scene) {
  scene.createObject("PlayerPrefsManager").addComponent<PlayerPrefsManager_Script>();
}

}  // namespace dg
