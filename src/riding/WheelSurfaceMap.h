#pragma once
// Surfaces a map answers from where the rear wheel is, instead of with trigger volumes laid on
// the ground. A long surface such as a road would take many volumes, and each costs the
// physics world broadphase pairs, contact tests and island bookkeeping every step; the map
// knows its roads already. The rear wheel's sensor (WheelColisionDetector) asks the map of
// its scene every physics step and treats the answer as a surface volume it entered, stays
// on or left.

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace dg {

class WheelSurfaceMap : public Behaviour {
 public:
  // The tag of the surface that a ball of `radius` round `centre` (world space) touches, or
  // empty where it touches none of the map's surfaces.
  virtual std::string_view surfaceTouching(const Vec3& centre, float radius) const = 0;
};

}  // namespace dg
