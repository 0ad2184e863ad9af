#pragma once
// Per-scene interface upkeep: advances the fades of graphics every frame.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"

namespace dg {

class Graphic;

class UiSystem : public SceneSystem {
 public:
  int order() const override { return 400; }
  void frameStep(float dt) override;
  void track(Graphic& g);

 private:
  std::vector<Ref<Graphic>> fading_;
};

}  // namespace dg
