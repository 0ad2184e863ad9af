#pragma once
// The touch-input bike's controls on the desktop: the keyboard and a game controller fill the
// control record (controlHub) on the same object every frame, as the on-screen buttons do on
// a phone.
//
//   throttle       Up / W (0.9: no wheelie); with Ctrl held, full throttle lifts the front;
//                  the right trigger, all the way down for a wheelie
//   brake          Down / S, the left trigger: the front brake while moving; pressed at a
//                  standstill it engages reverse, and the throttle takes reverse off again
//   steer          Left / Right, A / D (eased in over 0.2 s), the left stick or the pad
//   lean           I / K forward and back, J / L sideways, the right stick
//   nitro          Shift, a shoulder button or Y;  rear brake (drift)  Space, B
//   reverse        X toggles it

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class BikeController;
class controlHub;

class BikeKeyboardInput : public Behaviour {
 public:
  static constexpr float kRideThrottle = 0.9f;
  static constexpr float kSteerEaseRate = 5.0f;

  Ref<controlHub> outsideControls;
  Ref<BikeController> bike;  // whose speed and reverse the brake looks at

  void awake() override;
  void update() override;
  void onDisable() override;

 private:
  float throttle() const;
  float brake() const;
  float steering() const;
  void followBrakeAndReverse(controlHub& hub, bool braking, bool throttling);
  void followSteering(controlHub& hub);
  void followLean(controlHub& hub) const;

  bool braking_ = false;
  bool throttling_ = false;
  float steerTarget_ = 0.0f;
  float steerBlend_ = 1.0f;
};

}  // namespace dg
