#pragma once
// Leaving a scene for another the way the game does: Constants::SceneToLoad names where to
// go and the loading scene of the interface variant takes the player there; a build without
// a loading scene loads the scene of the variant directly.

#include <string_view>

namespace dg {

class SceneManager;

void loadThroughLoadingScene(SceneManager& scenes, std::string_view baseName);

}  // namespace dg
