#include "content/hud/Speedometer.h"

#include <cmath>
#include <string>

#include "platform/core/Node.h"
#include "platform/ui/Text.h"
#include "riding/BikeControl.h"
#include "riding/BikeController.h"
#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"

namespace dg {

void Speedometer::update() {
  // The touch-input bike while it is out (the free ride's second bike style), else the ridden
  // bike of whichever run controller the scene has.
  if (const BikeController* touch = BikeController::instance.get();
      touch && touch->isActiveAndEnabled()) {
    show(touch->NeedleAngle, touch->bikeSpeed);
    return;
  }
  const PlayerBikes_Class* ridden = RunController::riddenBikeOfScene();
  const BikeControl* bike = ridden ? ridden->BikeControllerScript_REF.get() : nullptr;
  if (bike) show(bike->NeedleAngle, bike->speed);
}

void Speedometer::show(float needleAngle, float speed) {
  if (SpeedNeedle_Transform) SpeedNeedle_Transform->setLocalEulerAngles({0.0f, 0.0f, -needleAngle});
  if (Speedometer_Text)
    Speedometer_Text->text = std::to_string(static_cast<int>(std::lround(speed)));
}

}  // namespace dg
