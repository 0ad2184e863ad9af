#pragma once
// The finish of a PVP route: when the player's bike rides into it on its last lap, the race
// is won if the player is in first place and lost otherwise. Our PVP routes are laps of the
// race tracks whose finish gate is also the start, so the bike passing it before its last lap
// (BikePosManager.CanComplete) is not the finish.

#include "platform/core/Behaviour.h"

namespace dg {

class PVPModeCompleter : public Behaviour {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace dg
