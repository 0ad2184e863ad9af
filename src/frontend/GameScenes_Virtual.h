#pragma once
// The screens of a menu scene, as SceneManager_Script records the one now shown.

namespace dg {

enum class GameScenes_Virtual {
  MainMenu = 0,
  ModeSelection = 1,
  LevelSelection = 2,
  GamePlay = 3,
  BikeCustomization = 4,
  RiderCustomization = 5,
  Misc = 6,
};

}  // namespace dg
