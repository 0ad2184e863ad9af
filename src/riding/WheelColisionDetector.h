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
// Surfaces are the trigger volumes laid on the ground, which the sensor's ball meets, or, in
// a scene with a WheelSurfaceMap (the open map: its roads, dirt and muddy, and its mud pools),
// what the map answers for where the wheel is: each physics step the sensor asks it, and a
// new answer leaves the old surface and enters the new one as a volume would. The ball stays
// on there too, for the other triggers the wheel passes. The solid ground the wheel rolls on is
// under all of them, so it is not one. A surface may come in pieces that meet: the wheel
// leaves it when it leaves its last piece, so the spray runs on across the seams instead of
// dropping its cloud at each.

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class BikeControl;
class WheelSurfaceMap;

class WheelColisionDetector : public Behaviour {
 public:
  // The game's speed unit (BikeControl::speed).
  static constexpr float kSprayingSpeed = 15.0f;

  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  // Surfaces by number: 0 mud, 1 muddy, 2 ground, -1 none of them.
  void enter(BikeControl& bike, int surface);
  void stay(BikeControl& bike, int surface);
  void exit(BikeControl& bike, int surface);
  // The scene's surface map, looked up until found (a free-ride scene has one).
  WheelSurfaceMap* surfaceMap();

  // Pieces of each sprayed surface the wheel is in: mud, muddy, ground.
  std::array<int, 3> inside_{};
  Ref<WheelSurfaceMap> map_;
  float reach_ = 0.0f;         // the sensor ball's radius
  bool onMapSurface_ = false;  // the map's last answer was a surface
  int mapSurface_ = -1;        // which (any other tag counts as -1)
};

}  // namespace dg
