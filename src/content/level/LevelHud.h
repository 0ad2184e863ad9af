#pragma once
// The gameplay canvas of the level scene ("GamePlay_Canvas", the navigator's canvas 6). Its
// screen (the canvas's first child, which CanvasUI_Controller shows and hides) holds the
// panels the results screen (GamePlayUI_Controller, on the canvas) switches between, in
// this order:
//   "Pause_Panel"          PAUSED: resume, restart, home
//   "GamePlay_Panel"       the riding panel, index 1 as the results expect: riding buttons,
//                          pause button, speedometer, standings labels (place, lap, clock),
//                          wrong-way picture, mini-map and rear-view frames (RidingPanel);
//                          also the navigator's GameplayUi
//   "GameOver_Panel"       the knocked-out screen of a knockout ride
//   "LevelComplete_Panel"  a won ride's result, with the progression bar; its detail line
//                          (LevelCompDetail) shows at a place of 4 or worse
//   "LevelFailed_Panel"    a finished ride that is not won
// (RideScreens), and beside them the knockout lives panel (its first child holds one life
// icon per life), the crash pictures that fade out by themselves, the quit panel and the
// opening's black cover, 3-2-1-GO and fade (OpeningScreen, filled into the opening).
// The screen's keyboard and controller navigation is off: the arrows steer the bike.
// RidingScreen keeps the map and mirror cameras in step with the riding panel.

#include <string>
#include <vector>

#include "content/hud/RideScreens.h"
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
class GamePlayLoadingGo;
struct LevelCameras;

struct LevelHud {
  Ref<CanvasUI_Controller> canvas;
  Ref<PositionManager> standings;
  Ref<GamePlayUI_Controller> screen;
  Ref<SceneObject> miniMapImage;
  Ref<SceneObject> rearViewFrame;
  Ref<SceneObject> livesPanel;
  Ref<Node> crashPictures;
  Ref<SceneObject> exitPanel;
  Ref<SceneObject> ridingPanel;
  Ref<RidingInputRelay> controls;
  Ref<RidingScreen> upkeep;
};

struct RidingPanel;

// The standings on the canvas, writing the riding panel's place, lap and clock labels and
// showing its wrong-way picture.
PositionManager& fitStandings(SceneObject& canvas, const RidingPanel& riding);
// Keeps the mini-map and mirror views in step with the riding panel, which hides until GO.
RidingScreen& fitRidingScreen(SceneObject& canvas, const RidingPanel& riding,
                              const LevelCameras& cameras);

// riderNames: the computer riders' names, in rider order, for the result list; exits: what the
// result and pause panels' leaving buttons do.
LevelHud buildLevelHud(Scene& scene, const LevelCameras& cameras, GamePlayLoadingGo& opening,
                       const std::vector<std::string>& riderNames,
                       const RideExits& exits = RideExits::throughLoadingScene());

}  // namespace dg
