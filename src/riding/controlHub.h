#pragma once
// The touch-input bike's controls of the moment, as one record: written by the on-screen
// buttons (MobileInput) or the keyboard and game controller (BikeKeyboardInput), read by the
// bike (BikeController) every physics step and by the chase camera rig.

#include "platform/core/Behaviour.h"

namespace dg {

class controlHub : public Behaviour {
 public:
  float Vertical = 0.0f;             // throttle (> 0) or brake (< 0)
  float Horizontal = 0.0f;           // steering, -1 (left) .. 1 (right)
  float VerticalMassShift = 0.0f;    // the rider leaning forward (> 0) or back
  float HorizontalMassShift = 0.0f;  // the rider leaning right (> 0) or left
  bool ESPMode = false;              // stability assist: no balancing mass shifts
  bool HorizontalPressed = false;    // a steering button is held
  bool NitroBool = false;
  bool rearBrakeOn = false;
  bool restartBike = false;      // the bike may turn away from walls it runs into
  bool fullRestartBike = false;  // getting up puts the bike back at the track start
  bool reverse = false;          // a request to toggle reverse, taken by the bike
};

}  // namespace dg
