/*
 * Device events are gathered into state that game code queries by key, button, axis or touch. The
 * setters record what is held along with pressed and released edges, update() smooths the keyboard
 * axes, and the named queries merge devices when asked. endFrame() clears the edges and ended
 * touches, so it has to come after the frame's readers.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/math/MathUtil.h"

namespace dg {

// A repeated down event while held raises no new press. Edges stay until endFrame(), so a tap that
// begins and ends within one frame leaves both pressed and released set, with held false.
void Input::State::set(bool down) {
  if (down && !held) pressed = true;
  if (!down && held) released = true;
  held = down;
}

bool Input::anyKey() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const State& s) { return s.held; }) ||
         std::any_of(mouse_.begin(), mouse_.end(), [](const State& s) { return s.held; });
}

// Axis 0 is horizontal, any other vertical. Opposite keys held together cancel to 0.
float Input::keyboardAxis(int axis) const {
  const bool negative = axis == 0 ? getKey(Key::LeftArrow) || getKey(Key::A)
                                  : getKey(Key::DownArrow) || getKey(Key::S);
  const bool positive = axis == 0 ? getKey(Key::RightArrow) || getKey(Key::D)
                                  : getKey(Key::UpArrow) || getKey(Key::W);
  return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

float Input::stickAxis(int axis) const {
  // The vertical axis is negated so that a negative raw value counts as up, matching the sign of
  // the up keys.
  float v = axis == 0 ? padAxes_[static_cast<int>(GamepadAxis::LeftX)]
                      : -padAxes_[static_cast<int>(GamepadAxis::LeftY)];
  // Values inside the dead zone are cut to 0; those beyond it pass unscaled, so the output jumps
  // at the edge instead of growing from 0.
  if (std::fabs(v) < kStickDeadZone) v = 0.0f;
  const bool dNeg = axis == 0 ? getGamepadButton(GamepadButton::DPadLeft)
                              : getGamepadButton(GamepadButton::DPadDown);
  const bool dPos = axis == 0 ? getGamepadButton(GamepadButton::DPadRight)
                              : getGamepadButton(GamepadButton::DPadUp);
  const float pad = (dPos ? 1.0f : 0.0f) - (dNeg ? 1.0f : 0.0f);
  // The D-pad gives a full 1 either way, so it overrides a partly pushed stick; on a tie the
  // stick's value stands.
  return std::fabs(pad) > std::fabs(v) ? pad : v;
}

float Input::getAxis(std::string_view name) const {
  const int axis = name == "Horizontal" ? 0 : (name == "Vertical" ? 1 : -1);
  if (axis < 0) return 0.0f;
  const float stick = stickAxis(axis);
  // The larger deflection wins, sign kept: a stick at 0.3 against keys at -0.8 gives -0.8. Only
  // the keyboard part is smoothed.
  return std::fabs(stick) > std::fabs(smoothed_[axis]) ? stick : smoothed_[axis];
}

float Input::getAxisRaw(std::string_view name) const {
  const int axis = name == "Horizontal" ? 0 : (name == "Vertical" ? 1 : -1);
  if (axis < 0) return 0.0f;
  const float stick = stickAxis(axis);
  const float keys = keyboardAxis(axis);
  const float v = std::fabs(stick) > std::fabs(keys) ? stick : keys;
  // Reduced to -1, 0 or 1, so a stick anywhere past its dead zone counts as fully pushed.
  return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

Input::State Input::button(std::string_view name) const {
  auto merge = [](State a, State b) {
    // Each flag is merged on its own, so letting go of one device reports released while the other
    // still keeps the button held.
    return State{a.held || b.held, a.pressed || b.pressed, a.released || b.released};
  };
  const auto pad = [&](GamepadButton b) { return pads_[static_cast<int>(b)]; };
  if (name == "Jump") return merge(keys_[index(Key::Space)], pad(GamepadButton::South));
  if (name == "Submit") return merge(keys_[index(Key::Return)], pad(GamepadButton::South));
  if (name == "Cancel") return merge(keys_[index(Key::Escape)], pad(GamepadButton::East));
  if (name == "Pause") return merge(keys_[index(Key::P)], pad(GamepadButton::Start));
  if (name == "Fire1") return merge(keys_[index(Key::LeftControl)], mouse_[0]);
  return {};
}

bool Input::getButton(std::string_view name) const {
  return button(name).held;
}
bool Input::getButtonDown(std::string_view name) const {
  return button(name).pressed;
}
bool Input::getButtonUp(std::string_view name) const {
  return button(name).released;
}

bool Input::getMouseButton(int b) const {
  return b >= 0 && b < 3 && mouse_[b].held;
}
bool Input::getMouseButtonDown(int b) const {
  return b >= 0 && b < 3 && mouse_[b].pressed;
}
bool Input::getMouseButtonUp(int b) const {
  return b >= 0 && b < 3 && mouse_[b].released;
}

void Input::setKey(Key key, bool down) {
  if (key != Key::Unknown && key != Key::Count) keys_[index(key)].set(down);
}

void Input::setMouseButton(int b, bool down) {
  if (b >= 0 && b < 3) mouse_[b].set(down);
}

void Input::setGamepadButton(GamepadButton b, bool down) {
  if (b != GamepadButton::Count) pads_[static_cast<int>(b)].set(down);
}

void Input::setGamepadAxis(GamepadAxis a, float value) {
  if (a != GamepadAxis::Count) padAxes_[static_cast<int>(a)] = math::clamp(value, -1.0f, 1.0f);
}

void Input::touchDown(int fingerId, Vec2 position) {
  touched_ = true;
  // A finger that lifts and lands again in the same frame still has its ended entry; dropping it
  // keeps one entry per id.
  std::erase_if(touches_, [&](const Touch& t) { return t.fingerId == fingerId; });
  touches_.push_back({fingerId, position, {}, TouchPhase::Began});
}

void Input::touchMove(int fingerId, Vec2 position) {
  for (Touch& t : touches_) {
    if (t.fingerId != fingerId) continue;
    // Moves within a frame add up: from 0 to 3 and then to 5 gives a delta of 5.
    t.deltaPosition += position - t.position;
    t.position = position;
    // A touch that began this frame stays Began, so readers do not miss its start.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
  }
}

void Input::touchUp(int fingerId, Vec2 position) {
  for (Touch& t : touches_) {
    if (t.fingerId != fingerId) continue;
    t.deltaPosition += position - t.position;
    t.position = position;
    t.phase = TouchPhase::Ended;
  }
}

void Input::releaseAll() {
  // Going through set() gives held inputs a released edge, so code waiting for a release still
  // sees one.
  for (State& s : keys_) s.set(false);
  for (State& s : mouse_) s.set(false);
  releaseGamepad();
  for (Touch& t : touches_) t.phase = TouchPhase::Canceled;
}

void Input::releaseGamepad() {
  for (State& s : pads_) s.set(false);
  padAxes_.fill(0.0f);
}

void Input::update(float dt) {
  for (int axis = 0; axis < 2; ++axis) {
    const float target = keyboardAxis(axis);
    float& v = smoothed_[axis];
    if (target != 0.0f) {
      if (v != 0.0f && math::sign(v) != math::sign(target)) v = 0.0f;  // snap on reversal
      // The step scales with dt, so the ramp takes the same time at any frame rate; with no key
      // held the value falls back at kAxisGravity instead.
      v = math::moveTowards(v, target, kAxisSensitivity * dt);
    } else {
      v = math::moveTowards(v, 0.0f, kAxisGravity * dt);
    }
  }
}

void Input::endFrame() {
  for (State& s : keys_) s.pressed = s.released = false;
  for (State& s : mouse_) s.pressed = s.released = false;
  for (State& s : pads_) s.pressed = s.released = false;
  mouseScroll_ = 0.0f;
  typed_.clear();
  backspaces_ = 0;
  // Ended touches are removed before the loop below, which would otherwise turn them Stationary
  // and keep them in the list. Until this point they stay readable for the frame in which they
  // ended.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

}  // namespace dg
