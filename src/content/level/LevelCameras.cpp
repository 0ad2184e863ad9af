#include "content/level/LevelCameras.h"

#include <memory>
#include <string>

#include "content/hud/MiniMapPicture.h"
#include "content/level/FinishBackdrop.h"
#include "content/sound/SoundBank.h"
#include "levelrun/MiniMap_Script.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "riding/BikeCamera.h"
#include "riding/camSwitcher.h"

namespace dg {

namespace {

constexpr uint32_t kMiniMapOnly = 1u << LevelCameras::kMiniMapLayer;
constexpr uint32_t kAllButMiniMap = ~kMiniMapOnly;

// The chase view: this far behind the bike beyond the rig's own distance, this high above it
// (which also sets its downward look, ten degrees per metre).
constexpr float kChaseExtraDistance = 2.2f;
constexpr float kChaseHeight = 1.7f;
constexpr float kChaseFieldOfView = 62.0f;
// The riding views see as far as the haze lets them: ground beyond the haze's end is not drawn.
constexpr float kHazeStart = 220.0f;
constexpr float kHazeEnd = 560.0f;
constexpr float kChaseFarClip = kHazeEnd;
// The rear view sits inside the bike's tail: its near plane clears the rear wheel. Its
// view is narrow enough for the road behind to start beyond that plane (a wider one would
// look under the road close behind).
constexpr float kRearNearClip = 1.3f;
constexpr float kRearFarClip = 160.0f;
constexpr float kRearFieldOfView = 36.0f;
// A rider in the small rear view looks about as big as one three times as far off in the
// riding view, so it takes its far model that much sooner.
constexpr float kRearLodBias = 3.0f;
// The map picture lies this far below the map camera.
constexpr float kMiniMapDepth = 20.0f;

}  // namespace

// Idle until "GameStart", then a glide from high behind the grid down to the riders; when
// switchOff is set it ends by switching the camera off so the riding view shows.
AnimatorControllerPtr LevelCameras::flyOverController(float seconds, bool switchOff) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Start Fly Over";
  clip->length = seconds;
  clip->tracks.push_back(
      {"", AnimatedProperty::LocalPosition, {{0.0f, {0, 40, -90}}, {seconds, {0, 4, -10}}}});
  clip->tracks.push_back(
      {"", AnimatedProperty::LocalEulerAngles, {{0.0f, {30, 0, 0}}, {seconds, {12, 0, 0}}}});
  if (switchOff) {
    clip->tracks.push_back(
        {"",
         AnimatedProperty::Active,
         {{0.0f, {1, 0, 0}}, {seconds * 0.999f, {1, 0, 0}}, {seconds, {0, 0, 0}}}});
  }
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"GameStart", ParameterType::Trigger, 0.0f}};
  controller->states = {{"Idle", nullptr, 1.0f}, {"FlyOver", clip, 1.0f}};
  controller->transitions = {
      {"", "FlyOver", {{"GameStart", ConditionMode::If, 0.0f}}, false, 1.0f}};
  controller->defaultState = "Idle";
  return controller;
}

namespace {

Camera& addCamera(SceneObject& object, float depth, uint32_t layers = kAllButMiniMap) {
  Camera& camera = object.addComponent<Camera>();
  camera.depth = depth;
  camera.farClipPlane = 1500.0f;
  camera.cullingMask = layers;
  return camera;
}

Ref<AudioSource> controlSound(Scene& scene, Node& parent, const std::string& name,
                              AudioClipPtr clip) {
  AudioSource& source = scene.createObject(name, &parent).addComponent<AudioSource>();
  source.clip = std::move(clip);
  source.loop = true;
  source.volume = 0.6f;
  return source;
}

void buildMiniMap(Scene& scene, LevelCameras& made) {
  SceneObject& map = scene.createObject("MiniMapCamera");
  map.node().setPositionAndRotation({0, 150, 0}, Quat::euler(90, 0, 0));
  Camera& camera = addCamera(map, 3.0f, kMiniMapOnly);
  camera.orthographic = true;
  camera.orthographicSize = 120.0f;
  camera.viewport = {0.78f, 0.62f, 0.2f, 0.35f};
  camera.clear = CameraClear::SolidColor;
  camera.backgroundColor = Color::rgb8(46, 72, 40);
  camera.fog = false;
  camera.nearClipPlane = 1.0f;
  camera.farClipPlane = kMiniMapDepth + 10.0f;
  MiniMap_Script& miniMap = map.addComponent<MiniMap_Script>();
  miniMap.miniMapCam = camera;
  MiniMapPicture& picture = map.addComponent<MiniMapPicture>();
  picture.layer = LevelCameras::kMiniMapLayer;
  picture.depthBelowCamera = kMiniMapDepth;
  map.setActive(false);
  made.miniMap = miniMap;
  made.miniMapCamera = camera;
}

void buildRearView(Scene& scene, LevelCameras& made) {
  SceneObject& rear = scene.createObject("BackCamera");
  Camera& camera = addCamera(rear, 4.0f);
  camera.viewport = {0.375f, 0.82f, 0.25f, 0.16f};
  camera.fieldOfView = kRearFieldOfView;
  camera.nearClipPlane = kRearNearClip;
  camera.farClipPlane = kRearFarClip;
  camera.lodBias = kRearLodBias;
  camera.fog = false;
  made.rearView = rear.node();
  made.rearCamera = camera;
}

void buildRig(Scene& scene, LevelCameras& made) {
  SceneObject& rig = scene.createObject("CameraRig");
  SceneObject& riding = scene.createObject("BikeMainCam", &rig.node());
  riding.setTag("MainCamera");
  Camera& camera = addCamera(riding, 2.0f);
  camera.fieldOfView = kChaseFieldOfView;
  camera.farClipPlane = kChaseFarClip;
  camSwitcher& switcher = rig.addComponent<camSwitcher>();
  switcher.BikeMainCam = camera;
  switcher.NitroAdditioner = kChaseExtraDistance;
  switcher.height = kChaseHeight;
  // The ear sits by the bike, ahead of the camera by about the chase distance.
  SceneObject& ear = scene.createObject("RiderEar", &riding.node());
  ear.node().setLocalPosition({0.0f, 0.0f, 3.0f + kChaseExtraDistance});
  ear.addComponent<AudioListener>();
  rig.setActive(false);
  made.rig = switcher;

  SceneObject& relayObject = scene.createObject("BikeCamera", &rig.node());
  BikeCamera& relay = relayObject.addComponent<BikeCamera>();
  const SoundBank& sounds = SoundBank::shared();
  Node& holder = relayObject.node();
  relay.HBbrakeSound = controlSound(scene, holder, "HandBrakeSkid", sounds.skid);
  relay.brakeSound = controlSound(scene, holder, "BrakeSkid", sounds.skid);
  relay.NOSSound = controlSound(scene, holder, "NOSSound", sounds.nitro);
  relay.NOSSound1 = controlSound(scene, holder, "NOSSound1", sounds.nitro);
  relay.NOSSound2 = controlSound(scene, holder, "NOSSound2", sounds.nitro);
  made.relay = relay;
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
  made.sun = sun;
  RenderSettings& settings = scene.system<RenderSettings>();
  settings.fog = true;
  settings.fogFollowsSky = true;
  settings.fogStart = kHazeStart;
  settings.fogEnd = kHazeEnd;

  SceneObject& menu = scene.createObject("MainMenuCam");
  menu.setTag("MainCamera");
  menu.node().setPositionAndRotation({0, 6, -14}, Quat::euler(15, 0, 0));
  addCamera(menu, 0.0f);
  made.menuCamera = menu;

  // Drawn over the riding view while it flies.
  SceneObject& start = scene.createObject("GameStartAnimCam", &controller);
  addCamera(start, 5.0f);
  start.addComponent<Animator>().controller =
      LevelCameras::flyOverController(LevelCameras::kFlyOverSeconds, true);
  start.setActive(false);
  made.startCamera = start;

  buildMiniMap(scene, made);
  buildRearView(scene, made);
  buildRig(scene, made);

  SceneObject& backdrop = scene.createObject("FinishBackdropCam");
  Camera& backdropCamera = addCamera(backdrop, -1.0f);
  backdropCamera.setEnabled(false);
  FinishBackdrop& keeper = backdrop.addComponent<FinishBackdrop>();
  keeper.camera = backdropCamera;
  made.backdrop = keeper;
  return made;
}

}  // namespace dg
