#pragma once
// The light and cameras of the level scene: the sun, the menu camera, the start camera that
// flies toward the grid when its animator gets the "GameStart" trigger (drawn over the riding
// view, and switched off by its own animation when the count reaches GO), the top-down
// mini-map camera, the rear-view camera and the riding camera rig with the button relay and
// its control sounds. The start camera hangs under the run controller's node, where the
// controller parks it between rides.
//
// What each camera draws, for a software renderer's sake: the mini-map camera draws only the
// mini-map layer (a flat picture of the route, MiniMapPicture) and every other camera leaves
// that layer out; the rear view looks a short way without fog. The riding camera hears for
// the player (an audio listener just ahead of it, by the bike). The finish backdrop camera
// (FinishBackdrop, drawn under all the others) keeps the world on the screen after the finish.

#include "platform/anim/AnimatorController.h"
#include "platform/core/Ref.h"

namespace dg {

class Node;
class Scene;
class SceneObject;
class Camera;
class MiniMap_Script;
class camSwitcher;
class BikeCamera;
class FinishBackdrop;

struct LevelCameras {
  // The object layer of the mini-map picture.
  static constexpr int kMiniMapLayer = 8;
  // How long the start camera flies: the opening counts three steps of a second to GO.
  static constexpr float kFlyOverSeconds = 3.0f;

  // The start camera's flight: idle until "GameStart", then a glide of `seconds` from high
  // behind the grid down to the riders, switching the camera off at its end if asked.
  static AnimatorControllerPtr flyOverController(float seconds, bool switchOff);

  Ref<SceneObject> sun;
  Ref<SceneObject> menuCamera;
  Ref<SceneObject> startCamera;
  Ref<MiniMap_Script> miniMap;
  Ref<Camera> miniMapCamera;
  Ref<Node> rearView;
  Ref<Camera> rearCamera;
  Ref<camSwitcher> rig;
  Ref<BikeCamera> relay;
  Ref<FinishBackdrop> backdrop;
};

LevelCameras buildLevelCameras(Scene& scene, Node& controller);

}  // namespace dg
