#pragma once
// One surface of the wheel dust and sound table as the data gives it: the collider tag it
// matches, whether it rolls with a constant sound, and the colour of its dust. The bike
// catalogue reads the table; BikeControl::HitGround is a GroundSurface with the surface's
// sounds beside it.

#include <string>

#include "platform/math/Color.h"

namespace dg {

struct GroundSurface {
  std::string tag = "street";
  bool grounded = false;              // the surface rolls with a constant sound
  Color brakeColor = Color::white();  // colour of the wheel dust
};

}  // namespace dg
