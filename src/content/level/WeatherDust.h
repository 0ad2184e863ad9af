#pragma once
// The colour the wheels throw up on the track's ground follows the ride's weather: dirt on
// green tracks, pale sand in the desert and snow spray on snow. The surface table the bikes
// are given holds the dirt's colour; this sits beside the run controller and, whenever the
// current level's weather changes, repaints the ground row of every player bike's table
// (mud keeps its own colour).

#include <vector>

#include "content/textures/Weather.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace dg {

class GameManager;

class WeatherDust : public Behaviour {
 public:
  Ref<GameManager> manager;

  void lateUpdate() override;

  static Color dustOf(Weather weather, const Color& dirt);

 private:
  bool applied_ = false;
  Weather weather_ = Weather::Green;
  std::vector<Color> dirt_;  // the table's own ground colour, per bike
};

}  // namespace dg
