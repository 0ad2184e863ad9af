#include "content/level/LevelScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/bike/PlayerBikeAssembly.h"
#include "content/data/GameData.h"
#include "content/level/AiRider.h"
#include "content/level/LevelContent.h"
#include "content/level/LevelContentBuilder.h"
#include "content/level/LevelPodium.h"
#include "content/level/LevelRunParts.h"
#include "content/level/LevelRunRig.h"
#include "content/level/LevelScenery.h"
#include "content/level/WeatherDust.h"
#include "levelrun/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr int kInterfaceVariants = 2;

void collectParts(Scene& scene, const GameData& data, const LevelContent& content,
                  LevelRunParts& parts) {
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
  parts.snowColor = {0.86f, 0.9f, 1.0f, 1.0f};
}

// The level the scene opens with, as the level list will pick it (a number past the list
// plays its nearest level).
const LevelInfo_class& openingLevel(const std::vector<LevelInfo_class>& levels) {
  const int last = static_cast<int>(levels.size()) - 1;
  return levels[static_cast<size_t>(std::clamp(Constants::Current_Level - 1, 0, last))];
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
  // The stunt introduction's holder: empty until the level cut scenes are made.
  parts.stuntCutScene = scene.createObject("StuntModeCutScene");
  parts.stuntCutScene->setActive(false);
  const LevelInfo_class& opening = openingLevel(parts.levels);
  parts.skyboxes = LevelContentBuilder::skyboxes(weatherFromName(opening.Weather));
  GameManager& manager = buildLevelRun(scene, parts);
  LevelScenery& scenery = manager.object().addComponent<LevelScenery>();
  scenery.serve(manager, data, content.palette);
  manager.object().addComponent<WeatherDust>().manager = manager;
  co_yield 0.6f;
  scenery.buildFor(mode, opening);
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
