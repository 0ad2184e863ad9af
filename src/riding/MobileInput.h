#pragma once
// The on-screen riding buttons of the touch bike. Holds only what the level run needs so
// far: the button targets and the release operations the run controller calls when a ride
// starts or stops (the shared control record they will write comes with the touch bike).

#include "platform/core/Behaviour.h"

namespace dg {

class MobileInput : public Behaviour {
 public:
  float horizontal = 0.0f;
  float vertical = 0.0f;
  float t = 0.0f;
  bool NitroBool = false;

  void Racerightleft_Button();
  void NitroButtonUp();
  void Racedown_Button();
};

}  // namespace dg
