#include "riding/autopilot/AutopilotRide.h"

#include "levelrun/GameManager.h"
#include "levelrun/SceneDataAccess.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "riding/autopilot/BikeAutopilot.h"
#include "riding/autopilot/RideRecorder.h"
#include "state/Constants.h"

namespace dg {

namespace {

// Where a stunt course ends once its checkpoints are passed; race routes run through their
// finish gate already.
Ref<Node> stuntFinish() {
  if (Constants::Current_Mode != ModeNumber::Stunt || !GameManager::Instance) return nullptr;
  const Ref<SceneObject>& finish = sceneDataAt(GameManager::Instance->StuntFinishPoints,
                                               Constants::Current_Level - 1, "StuntFinishPoints");
  return finish->node();
}

}  // namespace

void AutopilotRide::fixedUpdate() {
  if (engaged() || !BikeControl::Instance || !BikeControl::Instance->isActiveAndEnabled()) return;
  engage();
}

void AutopilotRide::engage() {
  BikeControl& bike = *BikeControl::Instance;
  SceneObject& object = bike.object();
  pilot = &object.addComponent<BikeAutopilot>();
  pilot->bike = bike;
  pilot->tracker = object.getComponent<BikePosManager>();
  pilot->finish = stuntFinish();
  recorder = &object.addComponent<RideRecorder>();
  recorder->bike = bike;
}

}  // namespace dg
