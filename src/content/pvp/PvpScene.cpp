#include "content/pvp/PvpScene.h"

#include <string>
#include <utility>

#include "content/data/GameData.h"
#include "content/level/AiRider.h"
#include "content/level/LevelCameras.h"
#include "content/level/LevelContent.h"
#include "content/level/LevelContentBuilder.h"
#include "content/level/LevelRunRig.h"
#include "content/level/LevelSetPieces.h"
#include "content/level/PlayerBikeSet.h"
#include "content/level/WeatherDust.h"
#include "content/pvp/PvpHud.h"
#include "content/textures/Weather.h"
#include "content/track/TrackBuilder.h"
#include "content/uikit/QualityWatch.h"
#include "levelrun/ResetBike_Script.h"
#include "levelrun/RestrictedArea.h"
#include "levelrun/StartFinishScript.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "pvp/AIMovementScript.h"
#include "pvp/AIMultiplayerHandler.h"
#include "pvp/MultiplayerLevelManager.h"
#include "pvp/PVPModeCompleter.h"
#include "pvp/PositionManager.h"
#include "riding/AiJumpSpeedSlowDown.h"
#include "riding/BikeCamera.h"
#include "riding/BikeControl.h"
#include "riding/camSwitcher.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr int kInterfaceVariants = 2;
// The start: the fly-over before the count, then each step's wait before and while it shows.
constexpr float kFlyOverBeforeCount = 0.6f;
constexpr float kStepFadeIn = 0.15f;
constexpr float kStepShown = 0.85f;
// The start camera glides until the riding view takes over, 0.6 s after GO.
constexpr float kFlyOverSeconds = kFlyOverBeforeCount +
                                  AIMultiplayerHandler::kGoStep * (kStepFadeIn + kStepShown) +
                                  kStepFadeIn + 0.6f;
// From the finish to the result screen, and on to its continue button (game seconds, at the
// finish's half speed).
constexpr float kDelayForFinalScreen = 1.5f;
constexpr float kDelayForContinueBtn = 1.0f;
constexpr int kViewBeforeChase = 2;

// The track's behaviours for a PVP race: its lap gate is the finish line (which logs the
// crossing and stops the bike) and, after it, the PVP finish that decides the race.
void fitTrack(const BuiltTrack& track, PositionManager& standings) {
  track.finishGate->addComponent<StartFinishScript>();
  track.finishGate->addComponent<PVPModeCompleter>();
  for (const Ref<SceneObject>& area : track.restrictedAreas) area->addComponent<RestrictedArea>();
  for (const Ref<SceneObject>& zone : track.resetZones)
    zone->addComponent<ResetBike_Script>().PositionManagerScript_REF = standings;
  for (const BuiltTrack::JumpSite& jump : track.jumps) {
    if (jump.aiSlowDown) jump.aiSlowDown->addComponent<AiJumpSpeedSlowDown>();
  }
  track.environment.EnvironmentLevel_OBJ->setActive(false);
}

// The level's weather on its track's road and ground.
void applyWeather(const Environment_Class& track, Weather weather) {
  switch (weather) {
    case Weather::Desert:
      track.EnvironmentRoad_Mat->mainTexture = track.DesertRoad_Tex;
      track.EnvironmentGround_Mat->mainTexture = track.DesertGroundTex;
      break;
    case Weather::Snow:
      track.EnvironmentRoad_Mat->mainTexture = track.SnowRoad_Tex;
      track.EnvironmentGround_Mat->mainTexture = track.SnowGroundTex;
      break;
    case Weather::Green:
      track.EnvironmentRoad_Mat->mainTexture = track.GreenRoad_Tex;
      track.EnvironmentGround_Mat->mainTexture = track.GreenGroundTex;
      break;
  }
}

const Ref<Node>& startSlot(const Environment_Class& track, int slot, const std::string& where) {
  if (slot < 1 || slot > static_cast<int>(track.StartPos.size())) {
    throw SceneDataError(where + ": start slot " + std::to_string(slot) + " is not on the grid");
  }
  return track.StartPos[static_cast<size_t>(slot - 1)];
}

// The PVP level records, index = level. The levels on the built track get its route, start
// slots and start camera; the others keep an empty record, as their tracks are not in this
// scene and the controller reads only the current level's.
void fillLevels(const GameData& data, const BuiltTrack& built, const Ref<SceneObject>& flyOver,
                AIMultiplayerHandler& race, MultiplayerLevelManager& levels) {
  const Environment_Class& track = built.environment;
  for (const PvpLevel& level : data.pvpLevels.levels) {
    PVPMode mode;
    if (level.TrackNo == built.number) {
      const std::string where = "levels/pvp.json level " + std::to_string(level.record.Level_Value);
      mode.PVPCheckPoints = track.Waypoints;
      mode.AdditionalPoints = track.Additionalpoints;
      mode.PVPLevels = track.EnvironmentLevel_OBJ;
      mode.PVPPlayerStartPoints = startSlot(track, level.PlayerSlot, where);
      mode.PVPAIStartPoints = startSlot(track, level.OpponentSlot, where);
      mode.StartingCam = flyOver;
    }
    race.LevelsObject.push_back(mode);
    levels.Level_OBJ.push_back(level.record);
  }
}

// The level this scene races.
const PvpLevel& currentLevel(const GameData& data) {
  const int index = Constants::CurrentMultiplayerLevel;
  if (index < 0 || index >= static_cast<int>(data.pvpLevels.levels.size())) {
    throw SceneDataError("Constants.CurrentMultiplayerLevel " + std::to_string(index) +
                         " is none of the " + std::to_string(data.pvpLevels.levels.size()) +
                         " PVP levels");
  }
  return data.pvpLevels.levels[static_cast<size_t>(index)];
}

// Only the track of the level raced is built: the lobby loads this scene anew for every race,
// and the controller reads its level once, when it sets the race up (the next level it stores
// after the finish is raced in the next scene). The track wears the level's weather.
BuiltTrack buildTrack(Scene& scene, const GameData& data, const LevelContent& content,
                      const PvpLevel& level, PositionManager& standings) {
  const BuiltTrack track =
      TrackBuilder::build(scene, data.tracks.at(static_cast<size_t>(level.TrackNo - 1)),
                          TrackBuilder::weatherTextures(), content.palette);
  fitTrack(track, standings);
  applyWeather(track.environment, weatherFromName(level.Weather));
  return track;
}

// The start camera over the level's grid.
void prepareStart(const BuiltTrack& track, const LevelCameras& cameras) {
  SceneObject& flyOver = *cameras.startCamera;
  Node& mark = *track.environment.StartCameraAnim_transform;
  flyOver.node().setParent(&mark);
  flyOver.node().setPositionAndRotation(mark.position(), mark.rotation());
  flyOver.getComponent<Animator>()->controller =
      LevelCameras::flyOverController(kFlyOverSeconds, false);
  cameras.menuCamera->setActive(false);
}

// The wheels throw the ground of the level's weather: sand in the desert, snow on snow.
void throwWeatherDust(std::vector<PlayerBikes_Class>& bikes, Weather weather) {
  for (PlayerBikes_Class& bike : bikes) {
    if (!bike.BikeControllerScript_REF) continue;
    for (BikeControl::HitGround& surface : bike.BikeControllerScript_REF->bikeSetting.hitGround) {
      if (surface.tag == Constants::GroundTag)
        surface.brakeColor = WeatherDust::dustOf(weather, surface.brakeColor);
    }
  }
}

void wireBikes(Scene& scene, const GameData& data, const LevelContent& content,
               const LevelCameras& cameras, AIMultiplayerHandler& race) {
  race.PlayerBike_Parent = content.playerBikeParent;
  PlayerBikeSet bikes = PlayerBikeSet::assemble(scene, data, content);
  race.Player_Bikes_OBJ = std::move(bikes.records);
  race.BikeRaycast = std::move(bikes.probes);
  race.RidersAdon = std::move(bikes.addOns);
  // The lobby's opponents ride the first AI bikes, one per name it can draw.
  for (size_t k = 0; k < content.aiBikes.size() && k < Constants::OpponentsName.size(); ++k) {
    const BuiltAIBike& bike = content.aiBikes[k];
    AIBIKES_CLASS record;
    record.AIBike_Name = std::string(Constants::OpponentsName[k]);
    record.AI_Bike = bike.root;
    record.AIBike_Transform = bike.root->node();
    record.AIMovementScript_REF = equipAiRider(bike);
    race.Ai_Bikes_OBJ.push_back(record);
  }
  const int ridden = Constants::Current_Bike;
  if (ridden >= 0 && ridden < content.playerBikeParent->childCount())
    cameras.relay->target = content.playerBikeParent->child(ridden);
}

AIMultiplayerHandler& buildRace(Scene& scene, const GameData& data, const LevelContent& content) {
  SceneObject& controller = scene.createObject("AIMultiplayerHandler");
  AIMultiplayerHandler& race = controller.addComponent<AIMultiplayerHandler>();
  MultiplayerLevelManager& levels = controller.addComponent<MultiplayerLevelManager>();
  race.LevelManager = levels;
  const LevelCameras cameras = buildLevelCameras(scene, controller.node());
  race.Camera_SwitcherScript = cameras.rig;
  // The rig's first change of view, on its first frame, leads from here to the chase view.
  cameras.rig->currentCameraIndex = kViewBeforeChase;
  race.BackCamera = cameras.rearView;
  const PvpLevel& level = currentLevel(data);
  const Weather weather = weatherFromName(level.Weather);
  race.Skyboxes = LevelContentBuilder::skyboxes(weather);
  PositionManager& standings = buildPvpHud(scene, cameras, race);
  const BuiltTrack track = buildTrack(scene, data, content, level, standings);
  fillLevels(data, track, cameras.startCamera, race, levels);
  prepareStart(track, cameras);
  // The level in use until the level list's own choice, 0.1 s after the scene opens.
  levels.CurrentLevel_OBJ = level.record;
  race.DeactivationTime = kFlyOverBeforeCount;
  race.fadeintime = kStepFadeIn;
  race.fadeouttime = kStepShown;
  race.DelayForFinalScreen = kDelayForFinalScreen;
  race.DelayForContinueBtn = kDelayForContinueBtn;
  race.CashReward = data.pvpLevels.CashReward;
  wireBikes(scene, data, content, cameras, race);
  LevelSetPieces::fitTrack(scene, track, race);
  throwWeatherDust(race.Player_Bikes_OBJ, weather);
  buildRideMusic(scene);
  buildQualityWatch(scene);
  return race;
}

}  // namespace

SceneBuild buildPvpScene(Scene& scene) {
  const GameData data = GameData::load();
  co_yield 0.05f;
  const LevelContent content = LevelContentBuilder::build(scene, data);
  co_yield 0.7f;
  buildRace(scene, data, content);
  // The shared behaviours tell a PVP race by the mode, whichever screen led here; they wake
  // once the scene is built.
  Constants::Current_Mode = ModeNumber::PVP;
}

void registerPvpScenes(SceneManager& scenes) {
  for (int variant = 1; variant <= kInterfaceVariants; ++variant) {
    scenes.registerStagedScene(std::string(Constants::PVPModeScene) + std::to_string(variant),
                               buildPvpScene);
  }
}

}  // namespace dg
