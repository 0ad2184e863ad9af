#include "content/level/AiRider.h"

#include "content/bike/BuiltAIBike.h"
#include "platform/core/SceneObject.h"
#include "pvp/AIMovementScript.h"

namespace dg {

namespace {

// How quickly a rider's speed follows its target, in speed units per second (the run
// controller and the slow-down zones change it on some tracks).
constexpr float kRampRate = 2.0f;

}  // namespace

AIMovementScript& equipAiRider(const BuiltAIBike& bike) {
  AIMovementScript& driver = bike.root->addComponent<AIMovementScript>();
  driver.NVAgent = bike.agent;
  driver.Visual_Wheel_Front = bike.frontWheel;
  driver.Visual_Wheel_Rear = bike.rearWheel;
  driver.Speed_Multiplayer = kRampRate;
  driver.setEnabled(false);
  return driver;
}

}  // namespace dg
