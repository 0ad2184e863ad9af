#include "content/level/LevelScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "content/cutscene/IntroductionBuilder.h"
#include "content/data/GameData.h"
#include "content/level/AiRider.h"
#include "content/level/LevelContent.h"
#include "content/level/LevelContentBuilder.h"
#include "content/level/LevelPodium.h"
#include "content/level/LevelRunParts.h"
#include "content/level/LevelRunRig.h"
#include "content/level/LevelScenery.h"
#include "content/level/PlayerBikeSet.h"
#include "content/level/WeatherDust.h"
#include "content/level/WeatherSky.h"
#include "content/track/BuiltTrack.h"
#include "content/uikit/QualityWatch.h"
#include "levelrun/GameManager.h"
#include "levelrun/GamePlayLoadingGo.h"
#include "levelrun/GamePlayUI_Controller.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "riding/camSwitcher.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

constexpr int kInterfaceVariants = 2;

void collectParts(Scene& scene, const GameData& data, const LevelContent& content,
                  LevelRunParts& parts) {
  parts.playerBikeHolder = content.playerBikeParent;
  PlayerBikeSet bikes = PlayerBikeSet::assemble(scene, data, content);
  parts.playerBikes = std::move(bikes.records);
  parts.bikeRaycast = std::move(bikes.probes);
  parts.riderAddOns = std::move(bikes.addOns);
  parts.aiBikeHolder = content.aiBikeParent;
  for (const BuiltAIBike& bike : content.aiBikes) equipAiRider(bike);
  for (const BikeCatalog::AIBike& rider : data.bikes.aiBikes)
    parts.aiRiderNames.push_back(rider.name);
  parts.snowColor = {0.86f, 0.9f, 1.0f, 1.0f};
}

// The level the scene opens with, as the level list will pick it (a number past the list
// plays its nearest level).
const LevelInfo_class& openingLevel(const std::vector<LevelInfo_class>& levels) {
  const int last = static_cast<int>(levels.size()) - 1;
  return levels[static_cast<size_t>(std::clamp(Constants::Current_Level - 1, 0, last))];
}

// What an introduction hides while it plays: the riding camera, the riding screen and the
// player's bikes.
IntroductionBuilder::Ride introductionRide(const GameManager& manager) {
  return {manager.Camera_SwitcherScript->BikeMainCam->object(),
          manager.GamePlayUI_Controller_Ref->object(), manager.PlayerBike_Parent->object()};
}

// Each track's introduction is made when its track is built.
void fitTrackIntroductions(Scene& scene, const LevelContent& content, const GameData& data,
                           GameManager& manager, LevelScenery& scenery) {
  const IntroductionBuilder::Ride ride = introductionRide(manager);
  const Ref<Node> standIn = IntroductionBuilder::standIn(scene, content, data);
  Ref<GamePlayLoadingGo> opening = manager.object().getComponent<GamePlayLoadingGo>();
  scenery.trackBuilt = [&scene, ride, standIn, opening](const BuiltTrack& track) {
    const Ref<SceneObject> introduction = IntroductionBuilder::track(scene, track, ride, standIn);
    if (!opening || !introduction) return;
    Ref<SceneObject>* slots[] = {&opening->CutScenetrack1, &opening->CutScenetrack2,
                                 &opening->CutScenetrack3};
    *slots[track.number - 1] = introduction;
  };
}

}  // namespace

SceneBuild buildLevelScene(Scene& scene) {
  auto data = std::make_shared<const GameData>(GameData::load());
  const int mode = Constants::Current_Mode;
  LevelRunParts parts;
  parts.levels = data->levelsForMode(mode);
  if (parts.levels.empty()) {
    throw SceneDataError(scene.name() + ": Constants.Current_Mode " + std::to_string(mode) +
                         " has no level list (race 2, knockout 3, stunt 4)");
  }
  co_yield 0.05f;
  const LevelContent content = LevelContentBuilder::build(scene, *data);
  co_yield 0.5f;
  collectParts(scene, *data, content, parts);
  const LevelInfo_class& opening = openingLevel(parts.levels);
  const Weather weather = weatherFromName(opening.Weather);
  parts.skyboxes = LevelContentBuilder::skyboxes(weather);
  GameManager& manager = buildLevelRun(scene, parts);
  LevelScenery& scenery = manager.object().addComponent<LevelScenery>();
  scenery.serve(manager, data, content.palette);
  manager.object().addComponent<WeatherDust>().manager = manager;
  manager.object().addComponent<WeatherSky>().follow(manager, weather);
  fitTrackIntroductions(scene, content, *data, manager, scenery);
  co_yield 0.6f;
  scenery.buildFor(mode, opening);
  // The first day opens a race or knockout ride on any track with track 1's introduction.
  const bool counted = mode == ModeNumber::Race || mode == ModeNumber::KnockOut;
  if (counted && PlayerPrefsManager_Script::_Instance &&
      PlayerPrefsManager_Script::_Instance->GetFirstDayGame() != 1)
    scenery.ensureTrack(1);
  manager.StuntModeCutScene = IntroductionBuilder::stunt(scene, introductionRide(manager));
  buildQualityWatch(scene);
  co_yield 0.85f;
  buildLevelPodium(scene, content, *data, manager);
}

void registerLevelScenes(SceneManager& scenes) {
  for (int variant = 1; variant <= kInterfaceVariants; ++variant) {
    scenes.registerStagedScene(std::string(Constants::GamePlayScene) + std::to_string(variant),
                               buildLevelScene);
  }
}

}  // namespace dg
