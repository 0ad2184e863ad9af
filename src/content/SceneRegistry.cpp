/*
 * Registers the boot scene's builder under its own name, then calls one function for each other
 * group of scenes, which adds its own to the same manager; a new group needs its call here.
 */
#include "content/SceneRegistry.h"

#include <string>

#include "content/BootScene.h"
#include "content/freeride/FreeModeScene.h"
#include "content/level/LevelScene.h"
#include "content/menu/LoadingScreens.h"
#include "content/menu/MenuScene.h"
#include "content/pvp/PvpLobbyScene.h"
#include "content/pvp/PvpScene.h"
#include "platform/core/SceneManager.h"

namespace dg {

void registerGameScenes(SceneManager& scenes) {
  scenes.registerScene(std::string(kBootSceneName), buildBootScene);
  registerLoadingScreens(scenes);
  registerMenuScenes(scenes);
  registerLevelScenes(scenes);
  registerFreeModeScenes(scenes);
  registerPvpScenes(scenes);
  registerPvpLobbyScenes(scenes);
}

}  // namespace dg
