#pragma once
// The riding screen of the level scene ("GamePlayCanvas"): the riding panel with the riding
// buttons, speedometer, standings labels (place, lap, clock), wrong-way picture, mini-map and
// rear-view frames (RidingPanel); the knockout lives panel (its first child holds one life
// icon per life); the crash pictures that fade out by themselves; the 3-2-1-GO count; the
// quit panel, the game-over panel and the end-of-ride panel with the final place and time.
// The screen's keyboard and controller navigation is off: the arrows steer the bike.
// RidingScreen keeps the panel and the map and mirror cameras in step with the ride.

#include "platform/core/Ref.h"

namespace dg {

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
