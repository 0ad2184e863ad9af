/*
 * Trigger callbacks write a computer rider's target speed and ramp rate directly, drawing the
 * speed at random from a range picked by the current track. Entry records the rider in
 * aiMovementScript; exit acts on that same rider and then clears the record, so an exit without a
 * matching entry changes nothing.
 */
#include "riding/AiJumpSpeedSlowDown.h"

#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "riding/AiRiderPace.h"
#include "state/Constants.h"
#include "state/RunController.h"

namespace dg {

namespace {

constexpr float kJumpRampRate = 1.5f;
constexpr float kCruiseRampRate = 2.0f;

}  // namespace

// A ride without a level of its own (free ride) or without a run controller is on no track,
// whose ranges leave the rider's speed alone.
int AiJumpSpeedSlowDown::currentTrack() const {
  const RunController* run = RunController::ofScene();
  const std::optional<RideLevel> level = run ? run->rideLevel() : std::nullopt;
  return level ? level->TrackNo : 0;
}

void AiJumpSpeedSlowDown::onTriggerEnter(Collider& other) {
  if (!other.compareTag(Constants::AITag)) return;
  AiRiderPace* rider = other.object().getComponentInParent<AiRiderPace>();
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
    // Track 0 ends up here: the target speed stays as it was, but the ramp rate below still
    // changes.
    default:
      break;
  }
  rider->Speed_Multiplayer = kJumpRampRate;
}

void AiJumpSpeedSlowDown::onTriggerExit(Collider& other) {
  if (!other.compareTag(Constants::AITag) || !aiMovementScript) return;
  // A tagged collider that belongs to another rider must not end the recorded rider's slow-down.
  if (other.object().getComponentInParent<AiRiderPace>() != aiMovementScript.get()) return;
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
