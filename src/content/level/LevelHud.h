#pragma once
// The riding screen of the level scene as far as the level run uses it: the standings with
// their place, lap and clock labels and the wrong-way picture, the mini-map picture, the
// knockout lives panel (its first child holds one life icon per life), the crash pictures
// that fade out by themselves, the quit panel and the game-over panel.

#include "platform/core/Ref.h"

namespace dg {

class Node;
class Scene;
class SceneObject;
class PositionManager;
class GamePlayUI_Controller;

struct LevelHud {
  Ref<PositionManager> standings;
  Ref<GamePlayUI_Controller> screen;
  Ref<SceneObject> miniMapImage;
  Ref<SceneObject> livesPanel;
  Ref<Node> crashPictures;
  Ref<SceneObject> exitPanel;
};

LevelHud buildLevelHud(Scene& scene);

}  // namespace dg
