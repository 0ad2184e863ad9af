#pragma once
// Hands the current player bike of a level ride (BikeControl::Instance) to the autopilot:
// adds a BikeAutopilot riding the bike's own route (and, in a stunt ride, on to the stunt
// level's finish) and a RideRecorder, and returns both.

namespace dg {

class BikeAutopilot;
class RideRecorder;

struct AutopilotRide {
  BikeAutopilot* pilot = nullptr;
  RideRecorder* recorder = nullptr;

  static AutopilotRide engage();
};

}  // namespace dg
