/*
 * Compares the current level's weather with the last one served and, on a change, hands the
 * manager another set of skies. Until follow() has given it a manager, lateUpdate does nothing.
 */
#include "content/level/WeatherSky.h"

#include <algorithm>

#include "content/level/LevelContentBuilder.h"
#include "levelrun/GameManager.h"
#include "levelrun/LevelManager_Script.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"

namespace dg {

void WeatherSky::follow(GameManager& manager, Weather weather) {
  manager_ = manager;
  weather_ = weather;
  // The manager's opening skies are kept under their weather, so coming back to it reuses them.
  skies_[weather] = manager.Skyboxes;
}

void WeatherSky::lateUpdate() {
  if (!manager_ || !manager_->LevelManager) return;
  const Weather weather = weatherFromName(manager_->LevelManager->CurrentLevel_OBJ.Weather);
  if (weather == weather_) return;
  std::vector<MaterialPtr>& skies = skies_[weather];
  if (skies.empty()) skies = LevelContentBuilder::skyboxes(weather);
  const std::vector<MaterialPtr>& old = manager_->Skyboxes;
  MaterialPtr& shown = scene().system<RenderSettings>().skybox;
  // Searched before the manager's list is replaced below, since old refers to that very list.
  const auto at = std::find(old.begin(), old.end(), shown);
  if (at != old.end() && !skies.empty()) {
    const size_t index = static_cast<size_t>(at - old.begin());
    // The sky keeps its place in the list, held to the last one: index 3 with three new skies
    // gives index 2. A sky that was not in the old list is left showing.
    shown = skies[std::min(index, skies.size() - 1)];
  }
  manager_->Skyboxes = skies;
  weather_ = weather;
}

}  // namespace dg
