/*
 * Watches the current level's weather and repaints the ground row of the player bikes' surface
 * tables when it changes. The first pass saves the table's own colour, and later passes work from
 * that saved colour.
 */
#include "content/level/WeatherDust.h"

#include "levelrun/GameManager.h"
#include "levelrun/LevelManager_Script.h"
#include "riding/BikeControl.h"
#include "state/Constants.h"

namespace dg {

Color WeatherDust::dustOf(Weather weather, const Color& dirt) {
  switch (weather) {
    case Weather::Desert:
      return Color::rgb8(214, 184, 138);
    case Weather::Snow:
      return Color::rgb8(238, 244, 252);
    case Weather::Green:
      break;
  }
  return dirt;
}

void WeatherDust::lateUpdate() {
  if (!manager || !manager->LevelManager) return;
  const Weather weather = weatherFromName(manager->LevelManager->CurrentLevel_OBJ.Weather);
  // On the first pass applied_ is still false, so the work is done even when the weather equals
  // the Green that weather_ starts with.
  if (applied_ && weather == weather_) return;
  std::vector<PlayerBikes_Class>& bikes = manager->Player_Bikes_OBJ;
  dirt_.resize(bikes.size());
  for (size_t b = 0; b < bikes.size(); ++b) {
    BikeControl* control = bikes[b].BikeControllerScript_REF.get();
    if (!control) continue;
    for (BikeControl::HitGround& surface : control->bikeSetting.hitGround) {
      if (surface.tag != Constants::GroundTag) continue;
      // Saved on the first pass alone, as afterwards the row may hold sand or snow. Going from
      // Snow to Green thus brings the dirt colour back.
      if (!applied_) dirt_[b] = surface.brakeColor;
      surface.brakeColor = dustOf(weather, dirt_[b]);
    }
  }
  applied_ = true;
  weather_ = weather;
}

}  // namespace dg
