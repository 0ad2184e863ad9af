#pragma once
// The gameplay canvas of the level scene ("GamePlay_Canvas", the navigator's canvas 6). Its
// screen (the canvas's first child, which CanvasUI_Controller shows and hides) holds the four
// panels the ride switches between, in this order:
//   "Pause_Panel"          the pause screen (a titled panel the ride's pause controls go on)
//   "GamePlay_Panel"       the riding panel, index 1 as the results expect: riding buttons,
//                          speedometer, standings labels (place, lap, clock), wrong-way
//                          picture, mini-map and rear-view frames (RidingPanel); also the
//                          navigator's GameplayUi
//   "GameOver_Panel"       the knocked-out screen of a knockout ride
//   "LevelComplete_Panel"  the end-of-ride panel with the final place and time; its detail
//                          line (LevelCompDetail) shows at a place of 4 or worse
// and beside them the knockout lives panel (its first child holds one life icon per life),
// the crash pictures that fade out by themselves, the 3-2-1-GO count and the quit panel.
// The screen's keyboard and controller navigation is off: the arrows steer the bike.
// RidingScreen keeps the riding panel and the map and mirror cameras in step with the ride.

#include "platform/core/Ref.h"

namespace dg {

class CanvasUI_Controller;
class Node;
class Scene;
class SceneObject;
class PositionManager;
class GamePlayUI_Controller;
class RidingInputRelay;
class RidingScreen;
class RideResultPanel;
struct LevelCameras;

struct LevelHud {
  Ref<CanvasUI_Controller> canvas;
  Ref<PositionManager> standings;
  Ref<GamePlayUI_Controller> screen;
  Ref<SceneObject> miniMapImage;
  Ref<SceneObject> livesPanel;
  Ref<Node> crashPictures;
  Ref<SceneObject> exitPanel;
  Ref<SceneObject> ridingPanel;
  Ref<RidingInputRelay> controls;
  Ref<RidingScreen> upkeep;
  Ref<RideResultPanel> result;
};

LevelHud buildLevelHud(Scene& scene, const LevelCameras& cameras);

}  // namespace dg
