#pragma once
// Registers the builder of every scene of the game with the scene manager.

namespace dg {

class SceneManager;

void registerGameScenes(SceneManager& scenes);

}  // namespace dg
