#pragma once
// A zone before a jump that slows the computer riders down: entering it lowers the rider's
// target speed and ramp rate for the jump, leaving it gives the rider a new cruising speed.
// The ranges depend on the track of the current level.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class AiRiderPace;
class Collider;

class AiJumpSpeedSlowDown : public Behaviour {
 public:
  // The rider inside the zone.
  Ref<AiRiderPace> aiMovementScript;

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  int currentTrack() const;
};

}  // namespace dg
