/*
 * Polls keyboard and gamepad once per update and writes the result into a controlHub, the record
 * that BikeController drives from. Throttle, brake and steering are first reduced to one value
 * each, with a fixed priority between devices. The helpers then turn new presses into reverse
 * requests, ease the steering and pass on the lean. The last brake, throttle and steering target
 * are remembered between updates, because presses and changes of direction are found by comparing
 * with them.
 */
#include "riding/BikeKeyboardInput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "riding/BikeController.h"
#include "riding/controlHub.h"

namespace dg {

namespace {

// How far a trigger or stick must go before it counts, and how far a trigger must go to ask
// for the full (wheelie) throttle.
constexpr float kTriggerPressed = 0.35f;
constexpr float kTriggerFull = 0.95f;
constexpr float kStickDeadZone = 0.2f;

float stick(const Input& in, GamepadAxis axis) {
  const float v = in.getGamepadAxis(axis);
  // Values past the dead zone are not rescaled, so the output jumps from 0 to 0.2 at its edge.
  return std::fabs(v) < kStickDeadZone ? 0.0f : v;
}

float keyPair(const Input& in, Key minusA, Key minusB, Key plusA, Key plusB) {
  const bool minus = in.getKey(minusA) || in.getKey(minusB);
  const bool plus = in.getKey(plusA) || in.getKey(plusB);
  // Opposite keys held together cancel to 0, which lets callers fall through to the gamepad.
  return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

}  // namespace

void BikeKeyboardInput::awake() {
  if (!outsideControls) outsideControls = getComponent<controlHub>();
}

float BikeKeyboardInput::throttle() const {
  const Input& in = input();
  const float trigger = in.getGamepadAxis(GamepadAxis::RightTrigger);
  // The trigger gives two levels, not a range: 0.6 yields kRideThrottle and 0.95 yields 1.
  // BikeController lifts the front wheel above 0.9, so kRideThrottle must not exceed that.
  if (trigger > kTriggerPressed) return trigger >= kTriggerFull ? 1.0f : kRideThrottle;
  if (in.getGamepadButton(GamepadButton::South)) return kRideThrottle;
  if (!in.getKey(Key::UpArrow) && !in.getKey(Key::W)) return 0.0f;
  const bool full = in.getKey(Key::LeftControl) || in.getKey(Key::RightControl);
  return full ? 1.0f : kRideThrottle;
}

float BikeKeyboardInput::brake() const {
  const Input& in = input();
  const bool held = in.getKey(Key::DownArrow) || in.getKey(Key::S) ||
                    in.getGamepadAxis(GamepadAxis::LeftTrigger) > kTriggerPressed ||
                    in.getGamepadButton(GamepadButton::West);
  return held ? -1.0f : 0.0f;
}

float BikeKeyboardInput::steering() const {
  const Input& in = input();
  const float keys = keyPair(in, Key::LeftArrow, Key::A, Key::RightArrow, Key::D);
  if (keys != 0.0f) return keys;
  if (in.getGamepadButton(GamepadButton::DPadLeft)) return -1.0f;
  if (in.getGamepadButton(GamepadButton::DPadRight)) return 1.0f;
  return stick(in, GamepadAxis::LeftX);
}

void BikeKeyboardInput::update() {
  if (!outsideControls) return;
  controlHub& hub = *outsideControls;
  const Input& in = input();
  const float gas = throttle();
  const float stop = brake();
  followBrakeAndReverse(hub, stop<0.0f, gas> 0.0f);
  // Throttle wins when both are held. BikeController takes a negative value as the front brake, or
  // as reverse drive while isReverseOn.
  hub.Vertical = gas > 0.0f ? gas : stop;
  hub.NitroBool = in.getKey(Key::LeftShift) || in.getKey(Key::RightShift) ||
                  in.getGamepadButton(GamepadButton::LeftShoulder) ||
                  in.getGamepadButton(GamepadButton::RightShoulder) ||
                  in.getGamepadButton(GamepadButton::North);
  hub.rearBrakeOn = in.getKey(Key::Space) || in.getGamepadButton(GamepadButton::East);
  if (in.getKeyDown(Key::X)) hub.reverse = !hub.reverse;
  followSteering(hub);
  followLean(hub);
}

// Like the on-screen brake: pressed at a standstill it asks for reverse, and pressing the
// throttle asks for it to end.
void BikeKeyboardInput::followBrakeAndReverse(controlHub& hub, bool braking, bool throttling) {
  BikeController* ridden = bike ? bike.get() : BikeController::instance.get();
  const bool reversing = ridden && ridden->isReverseOn;
  // The reverse flag is a request to toggle, which BikeController clears as it acts, so the same
  // flag enters and leaves reverse. Testing for a new press keeps a held brake from asking again
  // on every update.
  if (braking && !braking_ && ridden && !reversing && ridden->bikeSpeed <= 0.0f) hub.reverse = true;
  if (throttling && !throttling_ && reversing) hub.reverse = true;
  braking_ = braking;
  throttling_ = throttling;
}

void BikeKeyboardInput::followSteering(controlHub& hub) {
  const float target = steering();
  if (target != steerTarget_) {
    steerTarget_ = target;
    // Each new target restarts the ease from the current Horizontal. With steps of 0.1, going from
    // 0 to 1 gives 0, 0.1, 0.28 and so on, speeding up until the blend passes 1 and the target is
    // set directly.
    steerBlend_ = 0.0f;
  }
  if (steerBlend_ <= 1.0f) {
    hub.Horizontal = math::lerp(hub.Horizontal, target, steerBlend_);
    steerBlend_ += time().deltaTime() * kSteerEaseRate;
  } else {
    hub.Horizontal = target;
  }
  hub.HorizontalPressed = target != 0.0f;
}

void BikeKeyboardInput::followLean(controlHub& hub) const {
  const Input& in = input();
  const float forward = keyPair(in, Key::K, Key::K, Key::I, Key::I);
  const float side = keyPair(in, Key::J, Key::J, Key::L, Key::L);
  // Keys override the stick on each axis separately. BikeController divides these by 12.5 and 40,
  // so full lean moves the centre of mass 0.08 lengthwise or 0.025 sideways.
  hub.VerticalMassShift = forward != 0.0f ? forward : -stick(in, GamepadAxis::RightY);
  hub.HorizontalMassShift = side != 0.0f ? side : stick(in, GamepadAxis::RightX);
}

// Nothing stays held while the bike is put away.
void BikeKeyboardInput::onDisable() {
  if (!outsideControls) return;
  controlHub& hub = *outsideControls;
  hub.Vertical = hub.Horizontal = hub.VerticalMassShift = hub.HorizontalMassShift = 0.0f;
  hub.NitroBool = hub.rearBrakeOn = hub.HorizontalPressed = false;
  // With these cleared, a key still held when updates resume counts as a new press.
  braking_ = throttling_ = false;
  steerTarget_ = 0.0f;
}

}  // namespace dg
