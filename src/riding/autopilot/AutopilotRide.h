#pragma once
// Hands the current player bike of a ride (BikeControl::Instance) to the autopilot as soon as
// the run controller has set it up and woken it: adds a BikeAutopilot riding the bike's own
// route (and, in a stunt ride, on to the stunt level's finish) and a RideRecorder. Put one on
// any object of the level scene before the ride starts; it does its work once.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class BikeAutopilot;
class RideRecorder;

class AutopilotRide : public Behaviour {
 public:
  Ref<BikeAutopilot> pilot;
  Ref<RideRecorder> recorder;

  bool engaged() const { return static_cast<bool>(pilot); }

  void fixedUpdate() override;

 private:
  void engage();
};

}  // namespace dg
