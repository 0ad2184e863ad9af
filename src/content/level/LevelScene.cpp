#include "content/level/LevelScene.h"

#include <string>

#include "content/bike/PlayerBikeAssembly.h"
#include "content/cutscene/IntroductionBuilder.h"
#include "content/data/GameData.h"
#include "content/level/AiRider.h"
#include "content/level/LevelContent.h"
#include "content/level/LevelContentBuilder.h"
#include "content/level/LevelPodium.h"
#include "content/level/LevelRunParts.h"
#include "content/level/LevelRunRig.h"
#include "levelrun/CheckPointActivator.h"
#include "levelrun/CheckPointScript.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "levelrun/ResetBike_Script.h"
#include "levelrun/RestrictedArea.h"
#include "levelrun/StartFinishScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "riding/AiJumpSpeedSlowDown.h"
#include "riding/camSwitcher.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr int kInterfaceVariants = 2;

// The track behaviours that need nothing but the track.
void fitTrack(const BuiltTrack& track) {
  track.finishGate->addComponent<StartFinishScript>();
  const Ref<SceneObject>& halfFinish = track.environment.HalfStartFinishObject;
  if (halfFinish) halfFinish->addComponent<StartFinishScript>();
  for (const Ref<SceneObject>& area : track.restrictedAreas) area->addComponent<RestrictedArea>();
  for (const BuiltTrack::JumpSite& jump : track.jumps) {
    if (jump.aiSlowDown) jump.aiSlowDown->addComponent<AiJumpSpeedSlowDown>();
  }
}

// Reset zones report to the standings, which exist once the run is wired.
void fitResetZones(const LevelContent& content, GameManager& manager) {
  for (const BuiltTrack& track : content.tracks) {
    for (const Ref<SceneObject>& zone : track.resetZones) {
      zone->addComponent<ResetBike_Script>().PositionManagerScript_REF =
          manager.PositionManager_Ref;
    }
  }
}

// Each stunt checkpoint shows the next when ridden through, with a chime, under its
// floating distance marker; each layout ends at its finish gate.
void fitStuntLayout(const BuiltStuntArena::Layout& layout, LevelRunParts& parts) {
  for (size_t i = 0; i < layout.checkpoints.size(); ++i) {
    SceneObject& gate = *layout.checkpoints[i];
    gate.addComponent<AudioSource>();
    CheckPointActivator& checkpoint = gate.addComponent<CheckPointActivator>();
    if (i + 1 < layout.checkpoints.size()) checkpoint.nextwaypoint = layout.checkpoints[i + 1];
  }
  for (const Ref<Node>& marker : layout.distanceMarkers) {
    marker->object().addComponent<CheckPointScript>();
  }
  layout.finish->addComponent<StartFinishScript>();
  parts.stuntLevels.push_back(layout.root);
  parts.stuntCheckPoints.push_back(layout.checkpointHolder);
  parts.stuntStartPoints.push_back(layout.start);
  parts.stuntFinishPoints.push_back(layout.finish);
}

void collectParts(Scene& scene, const GameData& data, const LevelContent& content,
                  LevelRunParts& parts) {
  parts.tracks = content.environments();
  parts.miniMapTargets = content.miniMapTargets();
  for (const BuiltTrack& track : content.tracks) fitTrack(track);
  for (const BuiltStuntArena::Layout& layout : content.stuntArena.layouts)
    fitStuntLayout(layout, parts);
  parts.stuntEnvironment = content.stuntArena.root;
  parts.playerBikeHolder = content.playerBikeParent;
  for (size_t b = 0; b < content.playerBikes.size(); ++b) {
    const BuiltBike& bike = content.playerBikes[b];
    parts.playerBikes.push_back(
        assemblePlayerBike(scene, bike, data.bikes.bikes[b], data.bikes.surfaces));
    if (bike.groundProbe) parts.bikeRaycast.push_back(bike.groundProbe);
    parts.riderAddOns.push_back(bike.addOnMaterial);
  }
  parts.aiBikeHolder = content.aiBikeParent;
  for (const BuiltAIBike& bike : content.aiBikes) equipAiRider(bike);
  for (const BikeCatalog::AIBike& rider : data.bikes.aiBikes)
    parts.aiRiderNames.push_back(rider.name);
  parts.skyboxes = content.skyboxes;
  parts.snowColor = {0.86f, 0.9f, 1.0f, 1.0f};
}

// The introductions hide the riding camera, the riding screen and the player's bikes.
void fitIntroductions(Scene& scene, const LevelContent& content, const GameData& data,
                      GameManager& manager) {
  const IntroductionBuilder::Ride ride{manager.Camera_SwitcherScript->BikeMainCam->object(),
                                       manager.GamePlayUI_Controller_Ref->object(),
                                       manager.PlayerBike_Parent->object()};
  const IntroductionBuilder::Built made = IntroductionBuilder::build(scene, content, data, ride);
  GamePlayLoadingGo& opening = *manager.object().getComponent<GamePlayLoadingGo>();
  Ref<SceneObject>* tracks[] = {&opening.CutScenetrack1, &opening.CutScenetrack2,
                                &opening.CutScenetrack3};
  for (size_t t = 0; t < made.tracks.size() && t < std::size(tracks); ++t)
    *tracks[t] = made.tracks[t];
  manager.StuntModeCutScene = made.stunt;
}

}  // namespace

SceneBuild buildLevelScene(Scene& scene) {
  const GameData data = GameData::load();
  const int mode = Constants::Current_Mode;
  LevelRunParts parts;
  parts.levels = data.levelsForMode(mode);
  if (parts.levels.empty()) {
    throw SceneDataError(scene.name() + ": Constants.Current_Mode " + std::to_string(mode) +
                         " has no level list (race 2, knockout 3, stunt 4)");
  }
  co_yield 0.05f;
  const LevelContent content = LevelContentBuilder::build(scene, data);
  co_yield 0.7f;
  collectParts(scene, data, content, parts);
  GameManager& manager = buildLevelRun(scene, parts);
  fitResetZones(content, manager);
  fitIntroductions(scene, content, data, manager);
  co_yield 0.85f;
  buildLevelPodium(scene, content, data, manager);
}

void registerLevelScenes(SceneManager& scenes) {
  for (int variant = 1; variant <= kInterfaceVariants; ++variant) {
    scenes.registerStagedScene(std::string(Constants::GamePlayScene) + std::to_string(variant),
                               buildLevelScene);
  }
}

}  // namespace dg
