#pragma once
// The menu and riding screen navigator. Holds only what the level run needs so far: the
// instance, the mud splash overlay that GO hides and the in-ride screen.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class UIManager : public Behaviour {
 public:
  static inline Ref<UIManager> Instance;

  Ref<SceneObject> MudSplash;
  // The in-ride screen of a ride inside the menu scene.
  Ref<SceneObject> GameplayUi;

  void awake() override;
};

}  // namespace dg
