#pragma once
// The sky follows the ride's weather. The scene opens with the skies of its first level's
// weather; a later ride in the same scene (the next level, set up in place) may be in another
// weather, so this sits beside the run controller and, whenever the current level's weather
// changes, gives the controller that weather's skies and swaps the sky in use for its match.

#include <map>
#include <vector>

#include "content/textures/Weather.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace dg {

class GameManager;

class WeatherSky : public Behaviour {
 public:
  // The controller and the weather its skies are of.
  void follow(GameManager& manager, Weather weather);

  void lateUpdate() override;

 private:
  Ref<GameManager> manager_;
  Weather weather_ = Weather::Green;
  std::map<Weather, std::vector<MaterialPtr>> skies_;  // made once a weather
};

}  // namespace dg
