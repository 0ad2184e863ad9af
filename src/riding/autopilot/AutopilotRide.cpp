/*
 * Waits on its own scene object, checking at every fixed step for an active player bike, then fits
 * that bike with the autopilot and recorder.
 */
#include "riding/autopilot/AutopilotRide.h"

#include "platform/core/Scene.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "riding/autopilot/BikeAutopilot.h"
#include "riding/autopilot/RideRecorder.h"
#include "state/RunController.h"

namespace dg {

AutopilotRide& AutopilotRide::ride(Scene& scene, RunController& run) {
  AutopilotRide& autopilot = scene.createObject("Autopilot").addComponent<AutopilotRide>();
  autopilot.run = run;
  return autopilot;
}

void AutopilotRide::fixedUpdate() {
  // Setting `pilot` in engage() is what stops this check from adding the components again.
  if (engaged() || !BikeControl::Instance || !BikeControl::Instance->isActiveAndEnabled()) return;
  engage();
}

void AutopilotRide::engage() {
  // `run` is used unchecked here, so it must be set before an active bike is found.
  const Ref<Node> finish = run->finishTarget();
  BikeControl& bike = *BikeControl::Instance;
  SceneObject& object = bike.object();
  pilot = &object.addComponent<BikeAutopilot>();
  pilot->bike = bike;
  pilot->tracker = object.getComponent<BikePosManager>();
  pilot->finish = finish;
  recorder = &object.addComponent<RideRecorder>();
  recorder->bike = bike;
}

}  // namespace dg
