#pragma once
// A blinker: while enabled it shows two pictures in turn, each for 0.1 s of game time.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class TwoImageAnimator : public Behaviour {
 public:
  static constexpr float kBlinkSeconds = 0.1f;

  Ref<SceneObject> Image1_OBJ;
  Ref<SceneObject> Image2_OBJ;

  void onEnable() override;
  void onDisable() override;

 private:
  Routine blink();
  RoutineHandle running_;
};

}  // namespace dg
