#include "content/hud/Speedometer.h"

#include <cmath>
#include <string>

#include "platform/core/Node.h"
#include "platform/ui/Text.h"
#include "riding/BikeControl.h"
#include "state/PlayerBikes_Class.h"
#include "state/RunController.h"

namespace dg {

void Speedometer::update() {
  // The ridden bike of whichever run controller the scene has.
  const PlayerBikes_Class* ridden = RunController::riddenBikeOfScene();
  const BikeControl* bike = ridden ? ridden->BikeControllerScript_REF.get() : nullptr;
  if (!bike) return;
  if (SpeedNeedle_Transform)
    SpeedNeedle_Transform->setLocalEulerAngles({0.0f, 0.0f, -bike->NeedleAngle});
  if (Speedometer_Text)
    Speedometer_Text->text = std::to_string(static_cast<int>(std::lround(bike->speed)));
}

}  // namespace dg
