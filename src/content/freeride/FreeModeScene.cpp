/*
 * Builds the free-ride scene in stages and wires its parts to one controller. Data is loaded
 * first, then the map, the bikes, the cameras and the HUD are made, and later helpers connect
 * them: the handler gets the bikes, map poses and cameras, and its FreemodeManager gets the pickup
 * pool, layouts and ad panel. The order matters, since the helpers take references to what earlier
 * steps made. The parts find each other through Ref fields on the components.
 */
#include "content/freeride/FreeModeScene.h"

#include <string>

#include "content/bike/BikeModelBuilder.h"
#include "content/bike/PlayerBikeAssembly.h"
#include "content/bike/TouchBikeAssembly.h"
#include "content/data/GameData.h"
#include "content/freeride/FreeModeHud.h"
#include "content/freeride/FreeModeProps.h"
#include "content/freeride/FreeRideWeatherLook.h"
#include "content/freeride/OpenMapBuilder.h"
#include "content/freeride/PickupCounter.h"
#include "content/freeride/TerrainLod.h"
#include "content/hud/OpenMapMarkers.h"
#include "content/level/LevelCameras.h"
#include "content/level/LevelContentBuilder.h"
#include "content/level/LevelHud.h"
#include "content/level/LevelRunRig.h"
#include "content/parts/Palette.h"
#include "content/rider/RiderLooks.h"
#include "content/track/TrackBuilder.h"
#include "content/uikit/QualityWatch.h"
#include "freeride/FreeModeHandler.h"
#include "freeride/FreeRideBikeStyle.h"
#include "freeride/FreemodeManager.h"
#include "freeride/PickupRoute.h"
#include "freeride/freemodeondisable.h"
#include "frontend/CanvasUI_Controller.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "levelrun/MiniMap_Script.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "pvp/PositionManager.h"
#include "riding/BikeCamera.h"
#include "riding/BikeControl.h"
#include "riding/camSwitcher.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr int kInterfaceVariants = 2;
// The mini-map's anchor is placed 150 up and the flat picture of the roads lies at 150 - 20 = 130.
// The map builder and the markers both get that height from these two constants, so picture and
// markers stay level.
constexpr float kMiniMapCameraHeight = 150.0f;
constexpr float kMiniMapDepth = 20.0f;
// A bike this far below the map's lowest ground has fallen through it.
constexpr float kFallDepth = 30.0f;

// What the bikes leave for the controller. records and addOns have one entry per bike in the
// data's order, the same as the holder's children; probes gets an entry just for models that have
// a ground probe.
struct Bikes {
  Ref<Node> holder;
  std::vector<PlayerBikes_Class> records;
  std::vector<Ref<SceneObject>> probes;
  std::vector<MaterialPtr> addOns;
};

// Every player bike (child i = bike i), inactive, each with a direction arrow.
Bikes buildBikes(Scene& scene, const GameData& data, const RiderLooks& looks) {
  Bikes made;
  made.holder = scene.createObject("PlayerBike_Parent").node();
  const BikeModelBuilder::Riders riders{data.riders, looks};
  for (const BikeSpec& bikeData : data.bikes.bikes) {
    const BuiltBike model =
        BikeModelBuilder::build(scene, made.holder.get(), bikeData, data.bikes, &riders);
    model.root->setActive(false);
    PlayerBikes_Class record = assemblePlayerBike(scene, model, bikeData, data.bikes.surfaces);
    BikeControl& control = *record.BikeControllerScript_REF;
    // The arrow hangs under the bike's root and so follows the bike. Its own inactive flag keeps
    // it hidden when the bike is activated.
    control.ArrowPointer = freemode::buildArrow(scene, model.root->node());
    control.PlayerBike = model.mainBody->object();
    if (model.groundProbe) made.probes.push_back(model.groundProbe);
    made.addOns.push_back(model.addOnMaterial);
    made.records.push_back(record);
  }
  return made;
}

// The second bike style: the touch-input bike in the first bike's looks, put away until the
// rider swaps to it (FreeRideBikeStyle).
void buildTouchBike(Scene& scene, const GameData& data, const RiderLooks& looks,
                    FreeModeHandler& handler) {
  const BikeModelBuilder::Riders riders{data.riders, looks};
  const BikeSpec& bikeData = data.bikes.bikes.front();
  Node& holder = scene.createObject("TouchBike_Parent").node();
  const BuiltBike model = BikeModelBuilder::build(scene, &holder, bikeData, data.bikes, &riders);
  model.root->setName("TouchBike");
  const TouchBike bike = TouchBikeAssembly::build(scene, bikeData, data.bikes, model);
  FreeRideBikeStyle& style = handler.object().addComponent<FreeRideBikeStyle>();
  style.handler = handler;
  style.touchBike = bike.controller;
  style.MaleRider = model.male.root;
  style.FemaleRider = model.female.root;
  handler.BikeStyle = style;
}

void wireWeather(FreeModeHandler& handler, const BuiltOpenMap& map) {
  Environment_Class& e = handler.Environment;
  e.EnvironmentLevel_OBJ = map.root;
  e.EnvironmentRoad_Mat = map.roadMaterial;
  e.EnvironmentGround_Mat = map.groundMaterial;
  TrackBuilder::takeWeatherTextures(TrackBuilder::weatherTextures(), e);
}

void wirePickups(Scene& scene, FreemodeManager& manager, const BuiltOpenMap& map,
                 const FreeModeHud& hud, const LevelHud& level) {
  const freemode::PickupPool pool = freemode::buildPickups(scene, manager);
  manager.Picksups = pool.pickups;
  manager.pickupParticles = pool.sparkles;
  manager.ParentDiamondPosers = map.layouts;
  manager.AdShowingPanel = hud.adPanel;
  manager.ContinueButton = hud.adContinue->object();
  manager.showadstext_Obj = hud.adNotice;
  manager.ADTimeDisplayer_Text = hud.adDigit;
  manager.Title = hud.adTitle;
  manager.TimeDisplayerText = level.standings->TimeDisplayer_Text;
  // The click handler holds a Ref and tests it, so a click with no manager behind it does nothing.
  const Ref<FreemodeManager> target = manager;
  hud.adContinue->onClick.add([target] {
    if (target) target->GameContinue();
  });
  PickupCounter& counter = level.canvas->object().addComponent<PickupCounter>();
  counter.pickups = manager;
  counter.gems = hud.gemCount;
  counter.coins = hud.coinCount;
}

// The rider and the pickups in play over the map's picture of the roads.
void markMiniMap(FreemodeManager& manager, const LevelCameras& cameras) {
  OpenMapMarkers& marks = cameras.miniMap->object().addComponent<OpenMapMarkers>();
  marks.pickups = manager;
  marks.map = cameras.miniMap;
  marks.layer = LevelCameras::kMiniMapLayer;
  marks.groundHeight = kMiniMapCameraHeight - kMiniMapDepth;
}

freemodeondisable& fitFreeModeRoot(SceneObject& root, FreemodeManager& manager,
                                   const LevelCameras& cameras, const LevelHud& level,
                                   const FreeModeHud& hud, SceneObject& cutScene) {
  freemodeondisable& free = root.addComponent<freemodeondisable>();
  free.freemodereference = manager;
  free.PositionDisplayer = level.standings->PositionDisplayer_Text->object();
  free.LapDispalyer = level.standings->LapDispalyer_Text->object();
  free.GemDisplayer = hud.gemDisplayer;
  free.BackCamera = cameras.rearView;
  free.BackCameraViewer = level.rearViewFrame;
  free.CutScene = cutScene;
  free.PlayerCam = cameras.rig->BikeMainCam->object();
  free.SkipBtn = hud.skip->object();
  const Ref<freemodeondisable> target = free;
  hud.skip->onClick.add([target] {
    if (target) target->SkipAnimation();
  });
  return free;
}

FreeModeHandler& buildController(Scene& scene, const BuiltOpenMap& map, Bikes& bikes,
                                 LevelCameras& cameras) {
  SceneObject& object = scene.createObject("FreeModeHandler");
  FreeModeHandler& handler = object.addComponent<FreeModeHandler>();
  handler.PlayerBike_Parent = bikes.holder;
  handler.Player_Bikes_OBJ = bikes.records;
  handler.BikeRaycast = bikes.probes;
  handler.RidersAdon = bikes.addOns;
  handler.FreeMode_StartPos = map.start;
  handler.RespawnPositions = map.respawnPoints;
  handler.MapHalfSize = map.halfSize;
  // MapFloor is measured from the lowest ground and not from zero: with the lowest ground at -5 it
  // is -35.
  handler.MapFloor = map.lowest - kFallDepth;
  handler.Camera_SwitcherScript = cameras.rig;
  handler.miniMap_ScriptRef = cameras.miniMap;
  handler.BackCamera = cameras.rearView;
  handler.MainMenuCam = cameras.menuCamera;
  SceneObject& anchor = scene.createObject("MiniMapAnchor");
  // The anchor takes x and z from the start pose but keeps a fixed height, so a hill under the
  // start does not lift it.
  const Vec3 start = map.start->position();
  anchor.node().setPosition({start.x, kMiniMapCameraHeight, start.z});
  handler.minimap_Target = anchor.node();
  wireWeather(handler, map);
  FreemodeManager& manager = object.addComponent<FreemodeManager>();
  // Starts disabled, so its per-frame methods do not run until something enables it; wirePickups
  // fills its fields in the meantime.
  manager.setEnabled(false);
  handler.FreeModeManager = manager;
  // Handler and route share this one node, as NextPickupTarget and as the route's target, so a
  // move made through one is seen by the other.
  SceneObject& target = scene.createObject("NextPickupTarget");
  handler.NextPickupTarget = target.node();
  PickupRoute& route = object.addComponent<PickupRoute>();
  route.pickups = manager;
  route.target = target.node();
  return handler;
}

}  // namespace

// A coroutine: the build pauses at each co_yield with a rising fraction and is resumed later. Its
// locals live in the coroutine frame across the pauses, but `scene` is held by reference and must
// outlive the whole build.
SceneBuild buildFreeModeScene(Scene& scene) {
  const GameData data = GameData::load();
  Constants::Current_Mode = ModeNumber::FreeRide;
  // The free-mode root goes first: a scene is taken down in the order it was made, and the
  // root logs the ride's summary from the objects made after it.
  SceneObject& freeModeRoot = scene.createObject("Free_Mode");
  // Inactive while it is still an empty shell; fitFreeModeRoot adds its component near the end,
  // when the objects it refers to exist.
  freeModeRoot.setActive(false);
  co_yield 0.05f;
  const Palette palette = Palette::create();
  const RiderLooks looks = RiderLooks::create(data.riders);
  const BuiltOpenMap map =
      OpenMapBuilder::build(scene, data.openMap, palette, LevelCameras::kMiniMapLayer,
                            kMiniMapCameraHeight - kMiniMapDepth);
  co_yield 0.5f;
  Bikes bikes = buildBikes(scene, data, looks);
  co_yield 0.8f;
  // The controller object first: the cameras' start camera hangs under it.
  SceneObject& controllerHolder = scene.createObject("FreeRide");
  LevelCameras cameras = buildLevelCameras(scene, controllerHolder.node());
  GamePlayLoadingGo& opening = controllerHolder.addComponent<GamePlayLoadingGo>();
  const LevelHud level = buildLevelHud(scene, cameras, opening, {});
  const FreeModeHud hud = buildFreeModeHud(scene, level);
  // The open map's weather is drawn at each set-up, so its skies are one of each weather's.
  std::vector<MaterialPtr> skies;
  for (Weather weather : {Weather::Green, Weather::Desert, Weather::Snow})
    skies.push_back(LevelContentBuilder::skyboxes(weather).front());
  // The list begins with the green sky, which matches the green road and ground textures the map
  // is built with.
  scene.system<RenderSettings>().skybox = skies.front();
  buildRideNavigator(scene, skies, level);
  buildRideMusic(scene);
  buildQualityWatch(scene);
  level.standings->FreemodeStartpos = map.respawnPoints;

  // Must come before the helpers below: it creates the FreemodeManager that the pickups, the
  // mini-map markers and the free-mode root all point at.
  FreeModeHandler& handler = buildController(scene, map, bikes, cameras);
  buildTouchBike(scene, data, looks, handler);
  wirePickups(scene, *handler.FreeModeManager, map, hud, level);
  markMiniMap(*handler.FreeModeManager, cameras);
  SceneObject& cutScene = freemode::buildIntroCamera(scene, map.introShots);
  freemodeondisable& root =
      fitFreeModeRoot(freeModeRoot, *handler.FreeModeManager, cameras, level, hud, cutScene);
  // Set here and not in buildController, because the root's component can be fitted only once the
  // controller's manager exists.
  handler.Free_Mode = root.object();
  FreeRideWeatherLook& look = handler.object().addComponent<FreeRideWeatherLook>();
  look.handler = handler;
  look.miniMapCamera = cameras.miniMapCamera;
  look.miniMapRoads = map.miniMapRoadMaterial;
  const Ref<FreeModeHandler> controller = handler;
  hud.respawn->onClick.add([controller] {
    if (controller) controller->ResetBike();
  });
  // The fly-over camera is a viewer as well as the bike camera, because it can be far from the
  // bike. Without it the ground under the flight could be drawn coarse.
  map.lod->viewers = {cameras.rig->BikeMainCam->node(), cutScene.node()};
  // The holder's children are in bike order, so the current index picks the bike directly. An
  // index out of range, such as -1, or 5 with five bikes, leaves the relay's target as it was.
  const int bike = Constants::Current_Bike;
  if (bike >= 0 && bike < bikes.holder->childCount())
    cameras.relay->target = bikes.holder->child(bike);
}

void registerFreeModeScenes(SceneManager& scenes) {
  for (int variant = 1; variant <= kInterfaceVariants; ++variant) {
    // Two variants give the base name followed by 1 and by 2, both built by the same function, so
    // a larger count just adds names.
    scenes.registerStagedScene(std::string(Constants::FreeModeScene) + std::to_string(variant),
                               buildFreeModeScene);
  }
}

}  // namespace dg
