#pragma once
// The touch-input bike's controller. Unfinished: the bike model itself (centre-of-mass
// balance, wheelie, drift, its own engine figures, the control hub) is yet to come; so far it
// carries only what the roll zones and spiral ramps read and write: that a bike is driven by
// it, and whether it is on a spiral ramp.

#include "platform/core/Behaviour.h"

namespace dg {

class BikeController : public Behaviour {
 public:
  bool spiraljumpbool = false;
};

}  // namespace dg
