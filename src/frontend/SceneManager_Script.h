#pragma once
// Records which screen of the menu scene is shown, and when the scene opens puts the
// profile's current bike and rider back into Constants (unless the bike is a trial bike taken
// by video, which rides on until the player goes home).

#include "frontend/GameScenes_Virtual.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class SceneManager_Script : public Behaviour {
 public:
  static inline Ref<SceneManager_Script> _Instance;

  GameScenes_Virtual CurrentVirtualScene_OBJ = GameScenes_Virtual::MainMenu;

  void awake() override;

 private:
  void LateAwake();
};

}  // namespace dg
