/*
 * Turns button events into fields of the shared controlHub. Throttle, brake, reverse and nitro are
 * written at once by their handlers, while the steering handlers set a target that update() blends
 * into Horizontal frame by frame.
 */
#include "riding/MobileInput.h"

#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "riding/BikeController.h"
#include "riding/controlHub.h"

namespace dg {

void MobileInput::awake() {
  if (!outsideControls) outsideControls = getComponent<controlHub>();
}

void MobileInput::update() {
  if (!outsideControls) return;
  // The blend starts from the current Horizontal, so steering closes in faster as t grows; at 0.02
  // s a frame t gains 0.1. Past 1 the target is copied outright, which ends the blend exactly on
  // it.
  if (t <= 1.0f) {
    outsideControls->Horizontal = math::lerp(outsideControls->Horizontal, horizontal, t);
    t += time().deltaTime() * kSteerEaseRate;
  } else {
    outsideControls->Horizontal = horizontal;
  }
}

bool MobileInput::reverseOn() const {
  return BikeController::instance && BikeController::instance->isReverseOn;
}

// Reverse is switched by a request the bike takes on its next step, so "on" and "off" ask for
// a toggle only when the bike is the other way.
void MobileInput::Raceup_Button(int x) {
  vertical = static_cast<float>(x);
  if (!outsideControls) return;
  controlHub& hub = *outsideControls;
  if (x < 0) {
    if (reverseOn()) return;
    // The reverse request needs a bike at a standstill; while it rolls, or with no bike, the same
    // button brakes.
    if (BikeController::instance && BikeController::instance->bikeSpeed <= 0.0f) {
      hub.reverse = true;
    } else {
      hub.rearBrakeOn = true;
    }
    return;
  }
  hub.Vertical = x > 0 ? kThrottle : 0.0f;
  hub.rearBrakeOn = false;
  // With reverse on, this requests the toggle that turns it off; otherwise it clears a request
  // still waiting.
  hub.reverse = reverseOn();
}

void MobileInput::Racedown_Button() {
  vertical = 0.0f;
  if (!outsideControls) return;
  outsideControls->Vertical = 0.0f;
  outsideControls->rearBrakeOn = false;
}

void MobileInput::steer(float target, bool pressed) {
  horizontal = target;
  // Restarting the blend lets a press or release ease in from wherever the steering stands.
  t = 0.0f;
  if (outsideControls) outsideControls->HorizontalPressed = pressed;
}

void MobileInput::Raceright_Button() {
  steer(1.0f, true);
}

void MobileInput::Raceleft_Button() {
  steer(-1.0f, true);
}

void MobileInput::Racerightleft_Button() {
  steer(0.0f, false);
}

void MobileInput::handbrake() {
  if (outsideControls) outsideControls->rearBrakeOn = true;
}

void MobileInput::handbrakeup() {
  if (outsideControls) outsideControls->rearBrakeOn = false;
}

void MobileInput::reverse() {
  if (outsideControls) outsideControls->reverse = !outsideControls->reverse;
}

void MobileInput::NitroButton() {
  if (outsideControls) outsideControls->NitroBool = true;
}

void MobileInput::NitroButtonUp() {
  if (outsideControls) outsideControls->NitroBool = false;
}

}  // namespace dg
