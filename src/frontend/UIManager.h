#pragma once
// The menu and riding screen navigator. Holds only what the level run needs so far: the
// instance and the mud splash overlay that GO hides.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class UIManager : public Behaviour {
 public:
  static inline Ref<UIManager> Instance;

  Ref<SceneObject> MudSplash;

  void awake() override;
};

}  // namespace dg
