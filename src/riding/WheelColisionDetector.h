#pragma once
// The surface sensor on the player bike's rear wheel (a trigger that keeps its contacts to
// itself). In free ride only, the surface under the wheel picks which of the current bike's
// three sprays runs, once the bike is faster than kSprayingSpeed:
//
//   surface (tag)   Mud   BrownDirt   DefaultSmoke
//   "Mud"           on    off         off
//   "Muddy"         off   on          off
//   "Ground"        off   off         on
//   anything else   off   off         off
//
// Entering a surface faster than that applies its row; every physics step inside one applies
// it again while faster, switches all three off while slower, and changes nothing at exactly
// that speed. Leaving a surface switches its own spray off at any speed. "On" shows the
// spray's object and starts it emitting; "off" stops it and hides it.
//
// Surfaces are the trigger volumes laid on the ground (mud pools, muddy stretches, the dirt
// roads): the solid ground the wheel rolls on is under all of them, so it is not one. A
// surface may come in pieces that meet (a long road): the wheel leaves it when it leaves its
// last piece, so the spray runs on across the seams instead of dropping its cloud at each.

#include <array>

#include "platform/core/Behaviour.h"

namespace dg {

class WheelColisionDetector : public Behaviour {
 public:
  // The game's speed unit (BikeControl::speed).
  static constexpr float kSprayingSpeed = 15.0f;

  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  // Pieces of each sprayed surface the wheel is in: mud, muddy, ground.
  std::array<int, 3> inside_{};
};

}  // namespace dg
