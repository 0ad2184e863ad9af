#pragma once
// The menu scene ("Main Menu UI" followed by the interface variant, 1 and 2), built in steps
// for the loading screens' progress: the layout of its variant and the game data, the
// showroom and its camera, the level run with its player bikes as the showroom's display
// (its Menu flag set), then the navigator with the main menu, garage, wardrobe, mode
// selection, level selection and settings canvases, the screen record, the music player,
// the menu controls and the choice ring. Rides chosen here are ridden in the level scene,
// reached through the loading scene; before the first ride the level list gives way to that
// first ride.
//
// Data faults (a layout or game data file) refuse the scene with an error naming the file
// and field; the scene that was loaded stays.

#include "platform/core/SceneBuild.h"

namespace dg {

class Scene;
class SceneManager;

SceneBuild buildMenuScene(Scene& scene, int variant);
void registerMenuScenes(SceneManager& scenes);

}  // namespace dg
