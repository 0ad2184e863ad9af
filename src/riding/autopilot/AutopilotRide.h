#pragma once
// Hands the current player bike of a ride (BikeControl::Instance) to the autopilot as soon as
// the run controller has set it up and woken it: adds a BikeAutopilot riding the bike's own
// route (and on to the run controller's finish target, the stunt level's finish in a stunt
// ride) and a RideRecorder. Whoever starts one (ride) gives it the run controller whose ride
// it takes over; it does its work once.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class BikeAutopilot;
class RideRecorder;
class RunController;
class Scene;

class AutopilotRide : public Behaviour {
 public:
  // Puts one on a new object of the scene for the ride of `run`, before the ride starts.
  static AutopilotRide& ride(Scene& scene, RunController& run);

  // The run controller whose ride is taken over.
  Ref<RunController> run;
  Ref<BikeAutopilot> pilot;
  Ref<RideRecorder> recorder;

  bool engaged() const { return static_cast<bool>(pilot); }

  void fixedUpdate() override;

 private:
  void engage();
};

}  // namespace dg
