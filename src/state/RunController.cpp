/*
 * Finds the scene's published controller and its bike records, with errors for missing data, and
 * supplies the neutral answers a controller inherits when it does not override a query.
 */
#include "state/RunController.h"

#include "state/Constants.h"
#include "state/PlayerBikes_Class.h"
#include "state/SceneDataAccess.h"

namespace dg {

RunController& RunController::ofSceneOrThrow() {
  return required(ofScene(), "The scene's run controller");
}

PlayerBikes_Class& RunController::bikeRecord(int index) {
  return sceneDataAt(playerBikes(), index, "Player_Bikes_OBJ");
}

PlayerBikes_Class* RunController::riddenBikeOfScene() {
  RunController* run = ofScene();
  // Null means only that no controller is published; a bad Current_Bike still throws from
  // bikeRecord.
  return run ? &run->bikeRecord(Constants::Current_Bike) : nullptr;
}

const std::vector<Ref<SceneObject>>& RunController::rayCastProbes() const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::vector<Ref<SceneObject>> none;
  return none;
}

Ref<SceneObject> RunController::menuCamera() const {
  return nullptr;
}

Ref<Node> RunController::finishTarget() const {
  return nullptr;
}

void RunController::HurdleHit(int) {}

std::optional<int> RunController::playerFinalPlace() const {
  return std::nullopt;
}

void RunController::SetupGame_Func() {}

void RunController::setMenuBackdrop(bool) {}

}  // namespace dg
