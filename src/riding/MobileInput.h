#pragma once
// The on-screen riding buttons of the touch-input bike. Each handler writes the control record
// on the same object (controlHub); steering eases in: every frame Horizontal moves toward the
// button's target by a blend factor that grows by 5 a second, so a press takes full effect
// after 0.2 s. Throttle is 0.9 (a full throttle of more than 0.9 lifts the front wheel, so
// the button rides without wheelies). The brake button brakes with the rear wheel while the
// bike moves and engages reverse at a standstill. The level run controller releases the
// buttons when a ride starts or stops.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class controlHub;

class MobileInput : public Behaviour {
 public:
  static constexpr float kThrottle = 0.9f;
  static constexpr float kSteerEaseRate = 5.0f;

  Ref<controlHub> outsideControls;
  float horizontal = 0.0f;
  float vertical = 0.0f;
  float t = 0.0f;

  void Raceup_Button(int x);
  void Racedown_Button();
  void Raceright_Button();
  void Raceleft_Button();
  void Racerightleft_Button();
  void handbrake();
  void handbrakeup();
  void reverse();
  void NitroButton();
  void NitroButtonUp();
  void resetbike() {}
  void resetbikeup() {}

  void awake() override;
  void update() override;

 private:
  void steer(float target, bool pressed);
  bool reverseOn() const;
};

}  // namespace dg
