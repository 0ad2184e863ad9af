#include "content/SceneRegistry.h"

#include <string>

#include "content/BootScene.h"
#include "content/freeride/FreeModeScene.h"
#include "content/level/LevelScene.h"
#include "content/pvp/PvpLobbyScene.h"
#include "content/pvp/PvpScene.h"
#include "platform/core/SceneManager.h"

namespace dg {

void registerGameScenes(SceneManager& scenes) {
  scenes.registerScene(std::string(kBootSceneName), buildBootScene);
  registerLevelScenes(scenes);
  registerFreeModeScenes(scenes);
  registerPvpScenes(scenes);
  registerPvpLobbyScenes(scenes);
}

}  // namespace dg
