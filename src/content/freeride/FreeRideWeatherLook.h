#pragma once
// The free ride's look follows the weather its run controller drew for the map
// (FreeModeHandler::Weather): the profile's bikes throw the dust of that weather's ground from
// the roads (their grey smoke turns to sand in the desert and to snow spray on snow; the muddy
// stretches and the mud pools keep their own colours), and the mini-map takes the weather's
// colours, its ground behind the roads drawn in its dirt. The touch-input bike chooses its own
// dust (BikeController::ChooseTireParticles).

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace dg {

class Camera;
class FreeModeHandler;

class FreeRideWeatherLook : public Behaviour {
 public:
  Ref<FreeModeHandler> handler;
  Ref<Camera> miniMapCamera;
  MaterialPtr miniMapRoads;

  void lateUpdate() override;

 private:
  bool applied_ = false;
  std::string weather_;
  std::vector<Color> smoke_;  // each bike's own smoke, as on green country
};

}  // namespace dg
