/*
 * Puts the chosen PVP level in use through a named message queued on waking; the record is copied,
 * so later edits to the list don't reach it.
 */
#include "pvp/MultiplayerLevelManager.h"

#include "state/Constants.h"
#include "state/SceneDataAccess.h"

namespace dg {

namespace {

constexpr float kLateAwakeDelay = 0.1f;

}  // namespace

void MultiplayerLevelManager::awake() {
  onMessage("LateAwake", &MultiplayerLevelManager::SetCurrentLevel);
  invoke("LateAwake", kLateAwakeDelay);
}

void MultiplayerLevelManager::SetCurrentLevel() {
  CurrentLevel_OBJ = sceneDataAt(Level_OBJ, Constants::CurrentMultiplayerLevel, "Level_OBJ");
}

}  // namespace dg
