/*
 * Stores the destination's base name before requesting a load, so the name is already set when the
 * loading scene runs.
 */
#include "state/SceneRoute.h"

#include <string>

#include "platform/core/SceneManager.h"
#include "state/Constants.h"

namespace dg {

void loadThroughLoadingScene(SceneManager& scenes, std::string_view baseName) {
  Constants::SceneToLoad = std::string(baseName);
  const std::string loading = Constants::sceneName(Constants::LoadingScene);
  scenes.loadScene(scenes.hasScene(loading) ? loading : Constants::sceneName(baseName));
}

}  // namespace dg
