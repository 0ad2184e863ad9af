#pragma once
// One way in for every riding control. The on-screen buttons, the keyboard and a game
// controller each press and release six riding actions here; the first press of an action
// and its last release (whatever held it) become calls of the rider input relay's handlers
// on BikeCamera::instance, and play the action's button animation ("Pop Out" on press,
// "Pop In" on release, through PlayPressedAnimation / PlayUnPressedAnimation).
//
//   throttle    BikeAccelForward(1)      keys Up, W         controller right trigger, south
//   brake       BikeAccelForward(-1)     keys Down, S       controller left trigger, west
//   left        BikeSteer(-1)            keys Left, A       controller stick or d-pad left
//   right       BikeSteer(1)             keys Right, D      controller stick or d-pad right
//   boost       BikeShift(true)          either Shift key   controller shoulders, north
//   hand brake  BikeHandBrake(true)      Space              controller east
//
// Throttle and brake share one handler, as left and right do: letting go of one while the
// other is held goes back to the other, letting go of both sends 0. On a PVP bike the boost
// is the pressed boost (ApplyBoost with the nitro button sounds) instead of the shift boost.
// While the touch-input bike is out (the free ride's second bike style) the actions go to its
// riding buttons (MobileInput) instead; a press of an on-screen button (touched or clicked)
// hands the bike to its buttons, a press of a key or the controller back to its keyboard input.
// Handlers are only called while the ride runs (the standings' clock is going, or a ride
// without a race start, the free ride, is under way); actions held when it starts are sent
// then, so a throttle held through the countdown goes at GO.

#include <array>
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Animator;

enum class RidingAction { Throttle, Brake, Left, Right, Boost, HandBrake };
inline constexpr int kRidingActions = 6;

class RidingInputRelay : public Behaviour {
 public:
  // Who holds an action; each source holds it at most once.
  enum class Source : uint8_t { Button = 1, Keyboard = 2, Controller = 4 };

  // The animator of each action's on-screen button (by RidingAction), if it has one.
  std::array<Ref<Animator>, kRidingActions> buttonAnimators;

  void press(RidingAction action, Source source);
  void release(RidingAction action, Source source);
  bool held(RidingAction action) const { return holders_[index(action)] != 0; }
  // Whether the handlers are being called (the ride runs and a relay exists).
  bool live() const { return live_; }

  void update() override;
  void onDisable() override;

 private:
  static size_t index(RidingAction a) { return static_cast<size_t>(a); }
  void pollKeyboard();
  void pollController();
  void follow(RidingAction action, Source source, bool down);
  void changed(RidingAction action, bool down);
  void send(RidingAction action, bool down);
  void sendBoost(bool down);

  std::array<uint8_t, kRidingActions> holders_{};
  bool live_ = false;
};

}  // namespace dg
