#include "riding/RiderHelmet.h"

#include "levelrun/GameManager.h"
#include "levelrun/SceneDataAccess.h"
#include "platform/core/Node.h"
#include "state/PlayerBikes_Class.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

void restHolder(Node& holder, int helmet) {
  holder.child(helmet).setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  holder.setLocalEulerAngles({0.0f, 0.0f, 0.0f});
  holder.setLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace

// Unfinished: the PVP and free-ride controllers keep no bike records yet, so only the level
// run's are found.
PlayerBikes_Class* RiderHelmet::currentRunBike(int bikeIndex) {
  if (!GameManager::Instance) return nullptr;
  return &sceneDataAt(GameManager::Instance->Player_Bikes_OBJ, bikeIndex,
                      "GameManager.Player_Bikes_OBJ");
}

void RiderHelmet::straighten(int bikeIndex) {
  PlayerBikes_Class* bike = currentRunBike(bikeIndex);
  if (!bike) return;
  const PlayerPrefsManager_Script& profile = *PlayerPrefsManager_Script::_Instance;
  const int helmet = profile.GetCurrentHelmet_Func(profile.GetCurrentRider_Func());
  restHolder(*bike->FemaleRiderHelmet_Parent, helmet);
  restHolder(*bike->MaleRiderHelmet_Parent, helmet);
}

}  // namespace dg
