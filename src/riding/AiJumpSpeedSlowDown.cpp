#include "riding/AiJumpSpeedSlowDown.h"

#include "levelrun/GameManager.h"
#include "levelrun/LevelManager_Script.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "pvp/AIMovementScript.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr float kJumpRampRate = 1.5f;
constexpr float kCruiseRampRate = 2.0f;

}  // namespace

int AiJumpSpeedSlowDown::currentTrack() const {
  return GameManager::Instance->LevelManager->CurrentLevel_OBJ.TrackNo;
}

void AiJumpSpeedSlowDown::onTriggerEnter(Collider& other) {
  if (!other.compareTag(Constants::AITag)) return;
  AIMovementScript* rider = other.object().getComponentInParent<AIMovementScript>();
  if (!rider) return;
  aiMovementScript = rider;
  switch (currentTrack()) {
    case 1:
      rider->Max_Bike_Speed = static_cast<float>(random().range(15, 22));
      break;
    case 2:
      rider->Max_Bike_Speed = static_cast<float>(random().range(12, 17));
      break;
    case 3:
      rider->Max_Bike_Speed = static_cast<float>(random().range(12, 18));
      break;
    default:
      break;
  }
  rider->Speed_Multiplayer = kJumpRampRate;
}

void AiJumpSpeedSlowDown::onTriggerExit(Collider& other) {
  if (!other.compareTag(Constants::AITag) || !aiMovementScript) return;
  if (other.object().getComponentInParent<AIMovementScript>() != aiMovementScript.get()) return;
  switch (currentTrack()) {
    case 2:
      aiMovementScript->Max_Bike_Speed = static_cast<float>(random().range(22, 27));
      break;
    case 3:
      aiMovementScript->Max_Bike_Speed = static_cast<float>(random().range(17, 24));
      break;
    default:
      break;
  }
  aiMovementScript->Speed_Multiplayer = kCruiseRampRate;
  aiMovementScript = nullptr;
}

}  // namespace dg
