#pragma once
// A turntable for a showroom model: every frame it turns the model by Rotation_Speed degrees
// about the axes whose flags are set. A show-off spin starts at full speed and slows down
// until the model comes to rest facing the same way every time (a quarter turn to the right),
// so the rider in a new suit always ends looking at the player.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Node;

class ObjectRotationalScript : public Behaviour {
 public:
  static constexpr float kShowOffStepSeconds = 0.02f;
  // The spin loses this share of its speed per second.
  static constexpr float kShowOffSlowing = 3.0f;
  // Below this speed the spin stops as soon as the model faces between these yaws.
  static constexpr float kRestingSpeed = 30.0f;
  static constexpr float kRestYawFrom = 70.0f;
  static constexpr float kRestYawTo = 90.0f;

  Ref<Node> Target;
  bool XRotation_Bool = false;
  bool YRotation_Bool = false;
  bool ZRotation_Bool = false;
  float Rotation_Speed = 0.0f;     // degrees per frame (per step of a show-off)
  float MaxRotation_Speed = 0.0f;  // a show-off's starting speed, and the speed after it

  void update() override;
  void StartShowOffRotation_Func();

 private:
  Routine showOff();
  void finishShowOff();
  RoutineHandle showingOff_;
};

}  // namespace dg
