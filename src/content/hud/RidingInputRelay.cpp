#include "content/hud/RidingInputRelay.h"

#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "pvp/PositionManager.h"
#include "riding/BikeCamera.h"
#include "riding/BikeControl.h"
#include "riding/BikeController.h"
#include "riding/MobileInput.h"
#include "riding/TouchBikeControls.h"
#include "state/RunController.h"

namespace dg {

namespace {

// How far a trigger or the stick must go before it counts as pressed.
constexpr float kTriggerPressed = 0.35f;
constexpr float kStickPressed = 0.5f;

// The touch-input bike takes the buttons while it is out (the free ride's second bike style).
MobileInput* touchBikeButtons() {
  const BikeController* touch = BikeController::instance.get();
  return touch && touch->isActiveAndEnabled() ? touch->getComponent<MobileInput>() : nullptr;
}

// A race runs from its GO; a ride without a race start (the free ride) while its run
// controller says it is under way. The touch-input bike is out only then.
bool rideRuns() {
  if (touchBikeButtons()) return true;
  const BikeCamera* relay = BikeCamera::instance.get();
  if (!relay || !relay->bikeScript) return false;
  const PositionManager* standings = PositionManager::Instance.get();
  if (standings && standings->GameGo_Bool) return true;
  const RunController* run = RunController::ofScene();
  return run && run->rideUnderWay();
}

uint8_t bit(RidingInputRelay::Source s) {
  return static_cast<uint8_t>(s);
}

// The action that shares a handler with this one, if any.
bool partner(RidingAction action, RidingAction& other) {
  switch (action) {
    case RidingAction::Throttle:
      other = RidingAction::Brake;
      return true;
    case RidingAction::Brake:
      other = RidingAction::Throttle;
      return true;
    case RidingAction::Left:
      other = RidingAction::Right;
      return true;
    case RidingAction::Right:
      other = RidingAction::Left;
      return true;
    default:
      return false;
  }
}

void sendToTouchBike(MobileInput& buttons, RidingAction action, bool down) {
  switch (action) {
    case RidingAction::Throttle:
    case RidingAction::Brake:
      if (down) {
        buttons.Raceup_Button(action == RidingAction::Throttle ? 1 : -1);
      } else {
        buttons.Racedown_Button();
      }
      break;
    case RidingAction::Left:
    case RidingAction::Right:
      if (!down) {
        buttons.Racerightleft_Button();
      } else if (action == RidingAction::Left) {
        buttons.Raceleft_Button();
      } else {
        buttons.Raceright_Button();
      }
      break;
    case RidingAction::Boost:
      if (down) {
        buttons.NitroButton();
      } else {
        buttons.NitroButtonUp();
      }
      break;
    case RidingAction::HandBrake:
      if (down) {
        buttons.handbrake();
      } else {
        buttons.handbrakeup();
      }
      break;
  }
}

}  // namespace

void RidingInputRelay::press(RidingAction action, Source source) {
  // The touch-input bike follows the controls last used: a finger or the mouse on a riding
  // button hands it to its buttons, a key or the controller back to the keyboard input.
  if (MobileInput* touch = touchBikeButtons())
    useTouchBikeButtons(touch->object(), source == Source::Button);
  uint8_t& holders = holders_[index(action)];
  const bool first = holders == 0;
  holders |= bit(source);
  if (first) changed(action, true);
}

void RidingInputRelay::release(RidingAction action, Source source) {
  uint8_t& holders = holders_[index(action)];
  if ((holders & bit(source)) == 0) return;
  holders &= static_cast<uint8_t>(~bit(source));
  if (holders == 0) changed(action, false);
}

void RidingInputRelay::update() {
  const bool runs = rideRuns();
  if (runs && !live_) {
    live_ = true;
    for (int a = 0; a < kRidingActions; ++a) {
      if (holders_[static_cast<size_t>(a)] != 0) send(static_cast<RidingAction>(a), true);
    }
  }
  live_ = runs;
  pollKeyboard();
  pollController();
}

void RidingInputRelay::onDisable() {
  for (int a = 0; a < kRidingActions; ++a) {
    if (holders_[static_cast<size_t>(a)] == 0) continue;
    holders_[static_cast<size_t>(a)] = 0;
    changed(static_cast<RidingAction>(a), false);
  }
  live_ = false;
}

void RidingInputRelay::pollKeyboard() {
  const Input& in = input();
  auto either = [&](Key a, Key b) { return in.getKey(a) || in.getKey(b); };
  follow(RidingAction::Throttle, Source::Keyboard, either(Key::UpArrow, Key::W));
  follow(RidingAction::Brake, Source::Keyboard, either(Key::DownArrow, Key::S));
  follow(RidingAction::Left, Source::Keyboard, either(Key::LeftArrow, Key::A));
  follow(RidingAction::Right, Source::Keyboard, either(Key::RightArrow, Key::D));
  follow(RidingAction::Boost, Source::Keyboard, either(Key::LeftShift, Key::RightShift));
  follow(RidingAction::HandBrake, Source::Keyboard, in.getKey(Key::Space));
}

void RidingInputRelay::pollController() {
  const Input& in = input();
  auto button = [&](GamepadButton b) { return in.getGamepadButton(b); };
  const float stick = in.getGamepadAxis(GamepadAxis::LeftX);
  follow(RidingAction::Throttle, Source::Controller,
         in.getGamepadAxis(GamepadAxis::RightTrigger) > kTriggerPressed ||
             button(GamepadButton::South));
  follow(
      RidingAction::Brake, Source::Controller,
      in.getGamepadAxis(GamepadAxis::LeftTrigger) > kTriggerPressed || button(GamepadButton::West));
  follow(RidingAction::Left, Source::Controller,
         stick < -kStickPressed || button(GamepadButton::DPadLeft));
  follow(RidingAction::Right, Source::Controller,
         stick > kStickPressed || button(GamepadButton::DPadRight));
  follow(RidingAction::Boost, Source::Controller,
         button(GamepadButton::LeftShoulder) || button(GamepadButton::RightShoulder) ||
             button(GamepadButton::North));
  follow(RidingAction::HandBrake, Source::Controller, button(GamepadButton::East));
}

void RidingInputRelay::follow(RidingAction action, Source source, bool down) {
  const bool holds = (holders_[index(action)] & bit(source)) != 0;
  if (down && !holds) press(action, source);
  if (!down && holds) release(action, source);
}

void RidingInputRelay::changed(RidingAction action, bool down) {
  // While the scene unloads the relay and bike may already be gone.
  if (!live_ || !rideRuns()) return;
  BikeCamera& relay = *BikeCamera::instance;
  if (const Ref<Animator>& animator = buttonAnimators[index(action)]) {
    if (down) {
      relay.PlayPressedAnimation(animator);
    } else {
      relay.PlayUnPressedAnimation(animator);
    }
  }
  RidingAction other;
  // Letting go of one of a pair while the other is still held goes back to the other.
  if (!down && partner(action, other) && held(other)) {
    send(other, true);
  } else {
    send(action, down);
  }
}

void RidingInputRelay::send(RidingAction action, bool down) {
  if (MobileInput* touch = touchBikeButtons()) {
    sendToTouchBike(*touch, action, down);
    return;
  }
  BikeCamera& relay = *BikeCamera::instance;
  switch (action) {
    case RidingAction::Throttle:
      relay.BikeAccelForward(down ? 1.0f : 0.0f);
      break;
    case RidingAction::Brake:
      relay.BikeAccelForward(down ? -1.0f : 0.0f);
      break;
    case RidingAction::Left:
      relay.BikeSteer(down ? -1.0f : 0.0f);
      break;
    case RidingAction::Right:
      relay.BikeSteer(down ? 1.0f : 0.0f);
      break;
    case RidingAction::Boost:
      sendBoost(down);
      break;
    case RidingAction::HandBrake:
      relay.BikeHandBrake(down);
      break;
  }
}

// Race bikes carry the rechargeable shift boost; a PVP bike boosts while the button is held.
void RidingInputRelay::sendBoost(bool down) {
  BikeCamera& relay = *BikeCamera::instance;
  if (!relay.bikeScript->IsPVPMode) {
    relay.BikeShift(down);
    return;
  }
  relay.ApplyBoost(down);
  if (down) {
    relay.NOSBtnPress();
  } else {
    relay.NOSBtnUnPress();
  }
}

}  // namespace dg
