/*
 * Builds a level scene in stages as a coroutine, handing control back at each co_yield with a
 * rising number. Data and level list are checked first, then the shared content is built, the
 * bikes and riders are collected into LevelRunParts, and the run is wired from those parts. Only
 * then is the scenery of the opening level built, because it records its tracks or arena in the
 * run's manager.
 */
#include "content/level/LevelScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/data/GameData.h"
#include "content/level/LevelContent.h"
#include "content/level/LevelContentBuilder.h"
#include "content/level/LevelRunParts.h"
#include "content/level/LevelRunRig.h"
#include "content/level/LevelScenery.h"
#include "content/level/LevelSurroundings.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {

// Both variants register the same builder; only the number at the end of the scene name differs.
constexpr int kInterfaceVariants = 2;

// The level the scene opens with, as the level list will pick it (a number past the list
// plays its nearest level).
const LevelInfo_class& openingLevel(const std::vector<LevelInfo_class>& levels) {
  // With ten levels, a Current_Level of 12 gives index 9 and a 0 gives index 0. The list must not
  // be empty, which buildLevelScene makes sure of before calling.
  const int last = static_cast<int>(levels.size()) - 1;
  return levels[static_cast<size_t>(std::clamp(Constants::Current_Level - 1, 0, last))];
}

}  // namespace

SceneBuild buildLevelScene(Scene& scene) {
  // Shared ownership because the scenery keeps the data to build later tracks, long after this
  // coroutine has ended.
  auto data = std::make_shared<const GameData>(GameData::load());
  const int mode = Constants::Current_Mode;
  LevelRunParts parts;
  parts.levels = data->levelsForMode(mode);
  // Tested before anything is created, so a mode without levels fails with the scene still
  // untouched.
  if (parts.levels.empty()) {
    throw SceneDataError(scene.name() + ": Constants.Current_Mode " + std::to_string(mode) +
                         " has no level list (race 2, knockout 3, stunt 4)");
  }
  co_yield 0.05f;
  const LevelContent content = LevelContentBuilder::build(scene, *data);
  co_yield 0.5f;
  collectPlayerBikes(scene, *data, content, parts);
  collectAiRiders(*data, content, parts);
  // Refers into parts.levels and is used again after a co_yield, so that list must not change
  // until buildFor has run.
  const LevelInfo_class& opening = openingLevel(parts.levels);
  const Weather weather = weatherFromName(opening.Weather);
  parts.skyboxes = LevelContentBuilder::skyboxes(weather);
  GameManager& manager = buildLevelRun(scene, parts);
  LevelScenery& scenery = fitRideScenery(scene, manager, data, content, weather);
  co_yield 0.6f;
  scenery.buildFor(mode, opening);
  // The first day opens a race or knockout ride on any track with track 1's introduction.
  const bool counted = mode == ModeNumber::Race || mode == ModeNumber::KnockOut;
  if (counted && PlayerPrefsManager_Script::_Instance &&
      PlayerPrefsManager_Script::_Instance->GetFirstDayGame() != 1)
    scenery.ensureTrack(1);
  co_yield 0.85f;
  fitRideExtras(scene, manager, *data, content);
}

void registerLevelScenes(SceneManager& scenes) {
  for (int variant = 1; variant <= kInterfaceVariants; ++variant) {
    scenes.registerStagedScene(std::string(Constants::GamePlayScene) + std::to_string(variant),
                               buildLevelScene);
  }
}

}  // namespace dg
