#pragma once
// The finish gate. When the player's bike rides through it with its laps done, it stops the
// bike, switches the camera to the chase view, raises the completion event (once per
// enabling: re-enabling the gate for a restart arms it again) and slows the game down for
// the finish. Every crossing also turns the gate round to face the rider, until it has turned
// half a circle from where it started.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/math/Vec3.h"
#include "state/RunController.h"

namespace dg {

class Collider;

class StartFinishScript : public Behaviour {
 public:
  // Raised once when the player finishes. It is the run controller contract's event, so that
  // listeners below the level run can hear it. The gate adds no listener of its own, so it
  // removes none when it goes: a scene object's listener goes with its object (the event
  // skips and drops it), and a listener of the game's own, added before the ride, stays for
  // the next ride.
  static inline Event<>& GameComplete_Event = RunController::GameComplete_Event;

  Vec3 startingrot;
  bool completesent = false;

  // Waits 2 s and puts the time scale back to 1 (bound to an animation event).
  void TimeSet();

  void awake() override;
  void onEnable() override;
  void onTriggerEnter(Collider& other) override;

 private:
  Routine TimeSetRoutine();
  void completeRide();
  void logFinishLine() const;
  void turnGate();
};

}  // namespace dg
