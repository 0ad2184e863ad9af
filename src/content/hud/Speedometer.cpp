#include "content/hud/Speedometer.h"

#include <cmath>
#include <string>

#include "levelrun/GameManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"
#include "riding/BikeControl.h"

namespace dg {

void Speedometer::update() {
  const GameManager* manager = GameManager::Instance.get();
  if (!manager) return;
  const int index = manager->Player_Bike_Index;
  if (index < 0 || index >= static_cast<int>(manager->Player_Bikes_OBJ.size())) return;
  const BikeControl* bike =
      manager->Player_Bikes_OBJ[static_cast<size_t>(index)].BikeControllerScript_REF.get();
  if (!bike) return;
  if (SpeedNeedle_Transform)
    SpeedNeedle_Transform->setLocalEulerAngles({0.0f, 0.0f, -bike->NeedleAngle});
  if (Speedometer_Text)
    Speedometer_Text->text = std::to_string(static_cast<int>(std::lround(bike->speed)));
}

}  // namespace dg
