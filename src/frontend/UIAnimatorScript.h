#pragma once
// An entrance for an interface element: when enabled it jumps off screen (1500 canvas units
// along its entry direction) and/or shrinks to nothing, then glides back and grows to full
// size, easing in ten steps a second. With Real_Time it runs on while the game is paused.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class RectTransform;

class UIAnimatorScript : public Behaviour {
 public:
  static constexpr float kOffScreen = 1500.0f;
  static constexpr float kStepSeconds = 0.1f;

  Ref<RectTransform> Target;
  bool Move_Bool = true;
  bool Scale_Bool = false;
  bool Real_Time = false;
  // Where it comes in from: -1, 0 or 1 on each axis (1 is right and up).
  int Ver_Dir = 0;
  int Hor_Dir = -1;
  // The resting place, taken when enabled, and how far the entrance has come.
  Vec3 Stand_Pos;
  float Anim_speed = 0.0f;

  void onEnable() override;

 private:
  Routine entrance();
  void step();

  RoutineHandle running_;
};

}  // namespace dg
