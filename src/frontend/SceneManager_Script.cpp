/*
 * Marks the main menu as the current screen and loads the stored rider and bike, a tenth of a
 * second after waking.
 */
#include "frontend/SceneManager_Script.h"

#include "platform/store/KeyValueStore.h"
#include "state/Constants.h"

namespace dg {

namespace {
constexpr float kLateAwakeDelay = 0.1f;
}

void SceneManager_Script::awake() {
  _Instance = this;
  // The handler is registered under the same name that invoke() uses to call it.
  onMessage("LateAwake", &SceneManager_Script::LateAwake);
  invoke("LateAwake", kLateAwakeDelay);
}

void SceneManager_Script::LateAwake() {
  CurrentVirtualScene_OBJ = GameScenes_Virtual::MainMenu;
  // Returning here keeps the current rider as well as the trial bike.
  if (Constants::BikeSelectedViaVideo) return;
  Constants::Current_Rider = store().getInt(Constants::CurrentRiderKey, 0);
  Constants::Current_Bike = store().getInt(Constants::CurrentBikeKey, 0);
}

}  // namespace dg
