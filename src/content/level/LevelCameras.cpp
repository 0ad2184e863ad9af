#include "content/level/LevelCameras.h"

#include <memory>

#include "levelrun/MiniMap_Script.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "riding/BikeCamera.h"
#include "riding/camSwitcher.h"

namespace dg {

namespace {

constexpr float kFlyOverSeconds = 4.0f;

// Idle until "GameStart", then a glide from high behind the grid down to the riders.
AnimatorControllerPtr flyOverController() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Start Fly Over";
  clip->length = kFlyOverSeconds;
  clip->tracks.push_back({"",
                          AnimatedProperty::LocalPosition,
                          {{0.0f, {0, 40, -90}}, {kFlyOverSeconds, {0, 4, -10}}}});
  clip->tracks.push_back({"",
                          AnimatedProperty::LocalEulerAngles,
                          {{0.0f, {30, 0, 0}}, {kFlyOverSeconds, {12, 0, 0}}}});
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"GameStart", ParameterType::Trigger, 0.0f}};
  controller->states = {{"Idle", nullptr, 1.0f}, {"FlyOver", clip, 1.0f}};
  controller->transitions = {
      {"", "FlyOver", {{"GameStart", ConditionMode::If, 0.0f}}, false, 1.0f}};
  controller->defaultState = "Idle";
  return controller;
}

Camera& addCamera(SceneObject& object, float depth) {
  Camera& camera = object.addComponent<Camera>();
  camera.depth = depth;
  camera.farClipPlane = 1500.0f;
  return camera;
}

}  // namespace

LevelCameras buildLevelCameras(Scene& scene, Node& controller) {
  LevelCameras made;
  SceneObject& sun = scene.createObject("Sun");
  sun.node().setEulerAngles({50.0f, -30.0f, 0.0f});
  Light& light = sun.addComponent<Light>();
  light.type = LightType::Directional;
  light.intensity = 1.1f;
  light.shadows = LightShadows::Soft;

  SceneObject& menu = scene.createObject("MainMenuCam");
  menu.setTag("MainCamera");
  menu.node().setPositionAndRotation({0, 6, -14}, Quat::euler(15, 0, 0));
  addCamera(menu, 0.0f);
  made.menuCamera = menu;

  SceneObject& start = scene.createObject("GameStartAnimCam", &controller);
  addCamera(start, 1.0f);
  start.addComponent<Animator>().controller = flyOverController();
  start.setActive(false);
  made.startCamera = start;

  SceneObject& map = scene.createObject("MiniMapCamera");
  map.node().setPositionAndRotation({0, 150, 0}, Quat::euler(90, 0, 0));
  Camera& mapCamera = addCamera(map, 3.0f);
  mapCamera.orthographic = true;
  mapCamera.orthographicSize = 120.0f;
  mapCamera.viewport = {0.78f, 0.62f, 0.2f, 0.35f};
  mapCamera.clear = CameraClear::SolidColor;
  MiniMap_Script& miniMap = map.addComponent<MiniMap_Script>();
  miniMap.miniMapCam = mapCamera;
  map.setActive(false);
  made.miniMap = miniMap;

  SceneObject& rear = scene.createObject("BackCamera");
  Camera& rearCamera = addCamera(rear, 4.0f);
  rearCamera.viewport = {0.375f, 0.82f, 0.25f, 0.16f};
  made.rearView = rear.node();

  SceneObject& rig = scene.createObject("CameraRig");
  SceneObject& riding = scene.createObject("BikeMainCam", &rig.node());
  riding.setTag("MainCamera");
  camSwitcher& switcher = rig.addComponent<camSwitcher>();
  switcher.BikeMainCam = addCamera(riding, 2.0f);
  rig.setActive(false);
  made.rig = switcher;
  made.relay = scene.createObject("BikeCamera", &rig.node()).addComponent<BikeCamera>();
  return made;
}

}  // namespace dg
