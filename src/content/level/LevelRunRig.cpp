/*
 * Joins a run controller to its cameras, riding screen, content pieces and navigator.
 * buildLevelRun makes the controller and its level list, then hands over to fitLevelRun, which
 * creates the opening, cameras and screen in that order and copies references to them into the
 * manager. The host decides the last part: with a menu navigator the ride borrows it and the
 * menu's camera, without one it gets a navigator and music of its own. The bike and level are read
 * from choices made before the scene was built.
 */
#include "content/level/LevelRunRig.h"

#include <functional>
#include <string>

#include "content/level/FinishBackdrop.h"
#include "content/level/LevelCameras.h"
#include "content/level/LevelHud.h"
#include "content/level/LevelRunParts.h"
#include "content/uikit/SceneSound.h"
#include "frontend/SoundManager.h"
#include "frontend/UIManager.h"
#include "frontend/UIReference_Class.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "levelrun/LevelHandler.h"
#include "levelrun/LevelManager_Script.h"
#include "levelrun/MiniMap_Script.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "riding/BikeCamera.h"
#include "riding/MobileInput.h"
#include "state/Constants.h"

namespace dg {

namespace {

SceneObject& buildFireworks(Scene& scene) {
  SceneObject& fireworks = scene.createObject("GameWinParticles");
  ParticleEffect& burst = fireworks.addComponent<ParticleEffect>();
  burst.emissionRate = 60.0f;
  burst.startSpeed = 14.0f;
  burst.startLifetime = 1.6f;
  burst.gravityModifier = 0.6f;
  burst.coneAngle = 40.0f;
  burst.startColor = {1.0f, 0.8f, 0.3f, 1.0f};
  fireworks.node().setEulerAngles({-90.0f, 0.0f, 0.0f});
  // Shown by the results when a ride is won.
  fireworks.setActive(false);
  return fireworks;
}

// The ride's own objects the run reaches through its singletons: the touch input.
void buildTouchInput(GameManager& manager) {
  // The component sits on the manager's own object and starts disabled; nothing in the fitting
  // turns it on.
  manager.Mobile_Input = &manager.object().addComponent<MobileInput>();
  manager.Mobile_Input->setEnabled(false);
}

// Copies the lists as they stand at this moment, so parts must be filled before the call and later
// changes to it do not reach the manager. LevelScenery writes tracks and stunt layouts straight
// into these same manager fields, so calling this after it has built something would replace its
// entries.
void wireContent(GameManager& manager, const LevelRunParts& parts) {
  manager.PlayerBike_Parent = parts.playerBikeHolder;
  manager.AIBike_Parent = parts.aiBikeHolder;
  manager.Player_Bikes_OBJ = parts.playerBikes;
  manager.EnvironmentClass_OBJ = parts.tracks;
  manager.minimap_Target = parts.miniMapTargets;
  manager.StuntLevels = parts.stuntLevels;
  manager.StuntCheckPoints = parts.stuntCheckPoints;
  manager.StuntStartPoints = parts.stuntStartPoints;
  manager.StuntFinishPoints = parts.stuntFinishPoints;
  manager.StuntModeEnvironment = parts.stuntEnvironment;
  manager.BikeRaycast = parts.bikeRaycast;
  manager.RidersAdon = parts.riderAddOns;
  manager.Skyboxes = parts.skyboxes;
  manager.defaultcolor = parts.defaultColor;
  manager.snowcolor = parts.snowColor;
}

// Overwrites MainMenuCam with the ride's own menu camera, which is why fitLevelRun saves the
// earlier value first. Both mini-map fields receive the same script.
void wireScreens(GameManager& manager, const LevelCameras& cameras, const LevelHud& hud) {
  manager.MainMenuCam = cameras.menuCamera;
  manager.GameStartAnimCam = cameras.startCamera;
  manager.miniMap_ScriptRef = cameras.miniMap;
  manager.MiniMapCam_Script = cameras.miniMap;
  manager.BackCamera = cameras.rearView;
  manager.Camera_SwitcherScript = cameras.rig;
  manager.PositionManager_Ref = hud.standings;
  manager.GamePlayUI_Controller_Ref = hud.screen;
  manager.MinmapImg = hud.miniMapImage;
  manager.HurdleHealthPanel = hud.livesPanel;
  manager.CrashImageParent = hud.crashPictures;
  manager.ExitPanel = hud.exitPanel;
}

// R restarts a ride among the menus in place, as its restart button does, and only while the
// ride's canvas is up: in the menus there is no ride to restart.
std::function<void()> restartInPlace(const RideHost& host,
                                     const Ref<GamePlayUI_Controller>& results) {
  // The navigator, results screen and action are copied out and captured by value, because the
  // callback stays on the input relay after the host record given to fitLevelRun may be gone.
  const Ref<UIManager> navigator = host.menuNavigator;
  const RideExits::Action restart = host.exits.restart;
  return [navigator, results, restart] {
    // Checked at each call and not when the callback is made, as the canvas changes between menus
    // and rides. Entry 6 is the same one buildRideNavigator names and wireRideNavigator fills.
    const bool riding = navigator && navigator->CanvasName == UIReference_Class::kCanvasNames[6];
    if (riding && results) ((*results).*restart)();
  };
}

}  // namespace

// Each call creates a new splash and a new coin source and points the navigator at them, along
// with canvas slot 6. The navigator and the results screen end up referring to each other, so the
// HUD must be complete before this runs.
void wireRideNavigator(UIManager& navigator, Scene& scene, const std::vector<MaterialPtr>& skyboxes,
                       const LevelHud& hud) {
  SceneObject& object = navigator.object();
  // Made a child of the navigator's object, stretched over its parent and left hidden until
  // something shows it.
  SceneObject& splash = scene.createObject("MudSplash", &object.node());
  splash.addComponent<RectTransform>().stretch();
  splash.addComponent<Image>().color = {0.35f, 0.22f, 0.1f, 0.6f};
  splash.setActive(false);
  navigator.MudSplash = splash;
  navigator.CanvasReferences.CanvasUI_Controller_Script[6] = hud.canvas;
  navigator.CanvasReferences.GamePlayUI_Controler_Script = hud.screen;
  navigator.GameplayUi = hud.ridingPanel;
  navigator.Skyboxes = skyboxes;
  navigator.coinSound = object.addComponent<AudioSource>();
  hud.screen->UIManager_ref = navigator;
}

UIManager& buildRideNavigator(Scene& scene, const std::vector<MaterialPtr>& skyboxes,
                              const LevelHud& hud) {
  SceneObject& object = scene.createObject("UIManager");
  UIManager& navigator = object.addComponent<UIManager>();
  // A riding scene has no menu to open a canvas, so the current canvas name is set to the ride's
  // from the start.
  navigator.CanvasName = std::string(UIReference_Class::kCanvasNames[6]);
  wireRideNavigator(navigator, scene, skyboxes, hud);
  return navigator;
}

void buildRideMusic(Scene& scene) {
  buildSoundManager(scene, SoundManager::kGamePlay);
}

// The order matters: the opening exists before the HUD is built because the HUD fills its screen
// into it, and the cameras come before the HUD because it takes them as input. The manager's
// object must already be in the scene.
LevelRide fitLevelRun(Scene& scene, GameManager& manager, const LevelRunParts& parts,
                      const RideHost& host) {
  SceneObject& controller = manager.object();
  GamePlayLoadingGo& opening = controller.addComponent<GamePlayLoadingGo>();
  opening.GameManager_REF = manager;
  const LevelCameras cameras = buildLevelCameras(scene, controller.node());
  const LevelHud hud = buildLevelHud(scene, cameras, opening, parts.aiRiderNames, host.exits);
  // Set afterwards because the backdrop is made with the cameras, before there is a riding panel
  // to point to.
  cameras.backdrop->ridingPanel = hud.ridingPanel;
  wireContent(manager, parts);
  // Remembers the camera a menu scene gave the manager; wireScreens is about to replace it, and
  // the hosted branch below puts it back.
  const Ref<SceneObject> menuCamera = manager.MainMenuCam;
  wireScreens(manager, cameras, hud);
  manager.GameWinParticle_OBJ = buildFireworks(scene);
  hud.screen->GameManager_REF = manager;
  // The manager and the results screen share one fireworks object, so either one shows or hides
  // the same burst.
  hud.screen->GameWinParticle_OBJ = manager.GameWinParticle_OBJ;
  // The riding buttons act on the bike chosen before the scene was loaded.
  const int bike = Constants::Current_Bike;
  // With three bikes the valid indices are 0 to 2. An index of 3, a negative one or a missing
  // holder leaves the relay's target as it was instead of asking for a child that does not exist.
  if (parts.playerBikeHolder && bike >= 0 && bike < parts.playerBikeHolder->childCount()) {
    cameras.relay->target = parts.playerBikeHolder->child(bike);
  }
  if (host.menuNavigator) {
    // The menu's own camera stands between rides, the navigator and music are the menu's.
    cameras.menuCamera->setActive(false);
    manager.MainMenuCam = menuCamera;
    wireRideNavigator(*host.menuNavigator, scene, parts.skyboxes, hud);
    // Only a hosted ride replaces the relay's restart action; in a scene of its own the relay
    // keeps what it was built with.
    cameras.relay->RestartRide = restartInPlace(host, hud.screen);
  } else {
    buildRideNavigator(scene, parts.skyboxes, hud);
    buildRideMusic(scene);
  }
  buildTouchInput(manager);
  return {opening, cameras.sun, hud.exitPanel};
}

// The level list goes in before the fitting, which expects a controller that already has one. The
// empty host carries no menu navigator, so fitLevelRun takes the branch that builds a navigator
// and music.
GameManager& buildLevelRun(Scene& scene, const LevelRunParts& parts) {
  SceneObject& controller = scene.createObject("GameManager");
  GameManager& manager = controller.addComponent<GameManager>();
  LevelManager_Script& levels = controller.addComponent<LevelManager_Script>();
  levels.Level_OBJ = parts.levels;
  // The level chosen before the scene was loaded is the one played.
  levels.DirectBtnSelect = true;
  manager.LevelManager = levels;
  const LevelRide ride = fitLevelRun(scene, manager, parts, {});

  // Added last because it needs the opening that fitLevelRun returns.
  LevelHandler& handler = controller.addComponent<LevelHandler>();
  handler.GameManager = manager;
  handler.GamePlayLoadingGo = ride.opening;
  return manager;
}

}  // namespace dg
