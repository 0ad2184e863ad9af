#include "content/pvp/PvpScene.h"

#include <string>

#include "content/bike/PlayerBikeAssembly.h"
#include "content/data/GameData.h"
#include "content/level/AiRider.h"
#include "content/level/LevelCameras.h"
#include "content/level/LevelContent.h"
#include "content/level/LevelContentBuilder.h"
#include "content/pvp/PvpHud.h"
#include "content/textures/Weather.h"
#include "frontend/SoundManager.h"
#include "levelrun/ResetBike_Script.h"
#include "levelrun/RestrictedArea.h"
#include "levelrun/StartFinishScript.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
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

void fillLevels(const GameData& data, const LevelContent& content, const Ref<SceneObject>& flyOver,
                AIMultiplayerHandler& race, MultiplayerLevelManager& levels) {
  for (const PvpLevel& level : data.pvpLevels.levels) {
    const Environment_Class& track =
        content.tracks.at(static_cast<size_t>(level.TrackNo - 1)).environment;
    const std::string where = "levels/pvp.json level " + std::to_string(level.record.Level_Value);
    PVPMode mode;
    mode.PVPCheckPoints = track.Waypoints;
    mode.AdditionalPoints = track.Additionalpoints;
    mode.PVPLevels = track.EnvironmentLevel_OBJ;
    mode.PVPPlayerStartPoints = startSlot(track, level.PlayerSlot, where);
    mode.PVPAIStartPoints = startSlot(track, level.OpponentSlot, where);
    mode.StartingCam = flyOver;
    race.LevelsObject.push_back(mode);
    levels.Level_OBJ.push_back(level.record);
  }
}

// The level of this race: its weather, and the start camera over its grid.
void prepareLevel(const GameData& data, const LevelContent& content, const LevelCameras& cameras,
                  int index) {
  if (index < 0 || index >= static_cast<int>(data.pvpLevels.levels.size())) {
    throw SceneDataError("Constants.CurrentMultiplayerLevel " + std::to_string(index) +
                         " is none of the " + std::to_string(data.pvpLevels.levels.size()) +
                         " PVP levels");
  }
  const PvpLevel& level = data.pvpLevels.levels[static_cast<size_t>(index)];
  const BuiltTrack& track = content.tracks.at(static_cast<size_t>(level.TrackNo - 1));
  applyWeather(track.environment, weatherFromName(level.Weather));
  SceneObject& flyOver = *cameras.startCamera;
  Node& mark = *track.environment.StartCameraAnim_transform;
  flyOver.node().setParent(&mark);
  flyOver.node().setPositionAndRotation(mark.position(), mark.rotation());
  flyOver.getComponent<Animator>()->controller =
      LevelCameras::flyOverController(kFlyOverSeconds, false);
  cameras.menuCamera->setActive(false);
}

void wireBikes(Scene& scene, const GameData& data, const LevelContent& content,
               const LevelCameras& cameras, AIMultiplayerHandler& race) {
  race.PlayerBike_Parent = content.playerBikeParent;
  for (size_t b = 0; b < content.playerBikes.size(); ++b) {
    const BuiltBike& bike = content.playerBikes[b];
    race.Player_Bikes_OBJ.push_back(
        assemblePlayerBike(scene, bike, data.bikes.bikes[b], data.bikes.surfaces));
    if (bike.groundProbe) race.BikeRaycast.push_back(bike.groundProbe);
    race.RidersAdon.push_back(bike.addOnMaterial);
  }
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

void buildMusic(Scene& scene) {
  SceneObject& music = scene.createObject("SoundManager");
  AudioSource& source = music.addComponent<AudioSource>();
  source.loop = true;
  source.ignoreListenerPause = true;
  music.addComponent<SoundManager>().MusicSource = source;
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
  race.Skyboxes = content.skyboxes;
  PositionManager& standings = buildPvpHud(scene, cameras, race);
  for (const BuiltTrack& track : content.tracks) fitTrack(track, standings);
  fillLevels(data, content, cameras.startCamera, race, levels);
  const int index = Constants::CurrentMultiplayerLevel;
  prepareLevel(data, content, cameras, index);
  // The level in use until the level list's own choice, 0.1 s after the scene opens.
  levels.CurrentLevel_OBJ = levels.Level_OBJ[static_cast<size_t>(index)];
  race.DeactivationTime = kFlyOverBeforeCount;
  race.fadeintime = kStepFadeIn;
  race.fadeouttime = kStepShown;
  race.DelayForFinalScreen = kDelayForFinalScreen;
  race.DelayForContinueBtn = kDelayForContinueBtn;
  race.CashReward = data.pvpLevels.CashReward;
  wireBikes(scene, data, content, cameras, race);
  buildMusic(scene);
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
