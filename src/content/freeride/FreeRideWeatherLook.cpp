/*
 * Repaints the mini-map and the bikes' smoke when the handler's weather name differs from the one
 * last applied, and otherwise returns at once. The first pass also records the bikes' original
 * smoke colours, from which later tints are worked out.
 */
#include "content/freeride/FreeRideWeatherLook.h"

#include "content/hud/MapColours.h"
#include "content/level/WeatherDust.h"
#include "content/textures/Weather.h"
#include "freeride/FreeModeHandler.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/render/Camera.h"
#include "riding/BikeControl.h"

namespace dg {

void FreeRideWeatherLook::lateUpdate() {
  if (!handler || (applied_ && handler->Weather == weather_)) return;
  const Weather weather = weatherFromName(handler->Weather);
  const MapColours map = MapColours::of(weather);
  if (miniMapCamera) miniMapCamera->backgroundColor = map.ground;
  if (miniMapRoads) miniMapRoads->color = map.road;
  std::vector<PlayerBikes_Class>& bikes = handler->Player_Bikes_OBJ;
  // Recorded once, before any tint, so a second weather change starts from the original colour and
  // not from the last result. A bike without smoke gets white as a filler, which keeps the indexes
  // aligned.
  if (!applied_) {
    for (const PlayerBikes_Class& bike : bikes) {
      const BikeControl* control = bike.BikeControllerScript_REF.get();
      smoke_.push_back(control && control->DefaultSmoke ? control->DefaultSmoke->startColor
                                                        : Color::white());
    }
  }
  for (size_t b = 0; b < bikes.size() && b < smoke_.size(); ++b) {
    BikeControl* control = bikes[b].BikeControllerScript_REF.get();
    if (!control || !control->DefaultSmoke) continue;
    // The smoke keeps its own thinness whatever it is made of.
    control->DefaultSmoke->startColor =
        WeatherDust::dustOf(weather, smoke_[b]).withAlpha(smoke_[b].a);
  }
  applied_ = true;
  weather_ = handler->Weather;
}

}  // namespace dg
