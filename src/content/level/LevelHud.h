#pragma once
// The riding screen of the level scene ("GamePlayCanvas"), whose panels the results screen
// (GamePlayUI_Controller, on the canvas) switches: the riding panel with the riding buttons,
// pause button, speedometer, standings labels (place, lap, clock), wrong-way picture,
// mini-map and rear-view frames (RidingPanel); the pause, knocked-out, level-complete and
// level-failed panels (RideScreens). Beside them: the knockout lives panel (its first child
// holds one life icon per life), the crash pictures that fade out by themselves, the quit
// panel, and the opening's black cover, 3-2-1-GO and fade (OpeningScreen, filled into the
// opening). The screen's keyboard and controller navigation is off: the arrows steer the
// bike. RidingScreen keeps the map and mirror cameras in step with the riding panel.

#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace dg {

class Node;
class Scene;
class SceneObject;
class PositionManager;
class GamePlayUI_Controller;
class RidingInputRelay;
class RidingScreen;
class GamePlayLoadingGo;
struct LevelCameras;

struct LevelHud {
  Ref<PositionManager> standings;
  Ref<GamePlayUI_Controller> screen;
  Ref<SceneObject> miniMapImage;
  Ref<SceneObject> livesPanel;
  Ref<Node> crashPictures;
  Ref<SceneObject> exitPanel;
  Ref<SceneObject> ridingPanel;
  Ref<RidingInputRelay> controls;
  Ref<RidingScreen> upkeep;
  Ref<SceneObject> canvas;
};

// riderNames: the computer riders' names, in rider order, for the result list.
LevelHud buildLevelHud(Scene& scene, const LevelCameras& cameras, GamePlayLoadingGo& opening,
                       const std::vector<std::string>& riderNames);

}  // namespace dg
