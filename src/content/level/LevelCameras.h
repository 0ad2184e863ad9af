#pragma once
// The light and cameras of the level scene: the sun, the menu camera, the start camera that flies
// toward the grid when its animator gets the "GameStart" trigger, the top-down mini-map camera, the
// rear-view camera and the riding camera rig with the button relay. The start camera hangs under
// the run controller's node, where the controller parks it between rides.

#include "platform/core/Ref.h"

namespace dg {

class Node;
class Scene;
class SceneObject;
class MiniMap_Script;
class camSwitcher;
class BikeCamera;

struct LevelCameras {
  Ref<SceneObject> menuCamera;
  Ref<SceneObject> startCamera;
  Ref<MiniMap_Script> miniMap;
  Ref<Node> rearView;
  Ref<camSwitcher> rig;
  Ref<BikeCamera> relay;
};

LevelCameras buildLevelCameras(Scene& scene, Node& controller);

}  // namespace dg
