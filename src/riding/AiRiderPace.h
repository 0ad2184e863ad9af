#pragma once
// The pace of a computer rider: the speed it ramps toward and how fast it ramps there. The
// track's jump slow-down zones change both as a rider passes; the computer rider behaviour
// derives from this, so that the zones reach it without knowing the rider.

#include "platform/core/Behaviour.h"

namespace dg {

class AiRiderPace : public Behaviour {
 public:
  float Speed_Multiplayer = 2.0f;
  float Max_Bike_Speed = 20.0f;
};

}  // namespace dg
