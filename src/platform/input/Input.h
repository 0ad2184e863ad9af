#pragma once
// Input state for one frame: keys and buttons held, pressed and released this frame, the
// smoothed axes "Horizontal" and "Vertical", the mouse and touches. Platform back ends (and
// tests) feed raw events; the engine calls update() at the start of each frame and
// endFrame() at its end.
//
// Virtual axes and buttons:
//   "Horizontal"  left/right arrows, A/D, left stick x, d-pad
//   "Vertical"    up/down arrows, W/S, left stick y (up positive), d-pad
//   "Jump"        space, controller south button
//   "Submit"      return, controller south button;  "Cancel"  escape, controller east button
//   "Fire1"       left control, mouse button 0
//   "Pause"       P, controller start button
// Keyboard axes ease toward their target at 3 units per second and snap to 0 when reversed;
// stick axes pass through with a dead zone.
//
// Positions (mouse and touches) are in drawing-surface pixels with the origin at the
// lower-left corner. Text typed this frame (and deletions, key repeats included) is kept for
// the text field that has focus.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Keys.h"
#include "platform/math/Vec2.h"

namespace dg {

struct Touch {
  int fingerId = 0;
  Vec2 position;       // pixels, origin at the lower-left corner
  Vec2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr float kAxisSensitivity = 3.0f;
  static constexpr float kAxisGravity = 3.0f;
  static constexpr float kStickDeadZone = 0.19f;

  bool getKey(Key key) const { return keys_[index(key)].held; }
  bool getKeyDown(Key key) const { return keys_[index(key)].pressed; }
  bool getKeyUp(Key key) const { return keys_[index(key)].released; }
  bool anyKey() const;

  // Unknown names read as 0 / false.
  float getAxis(std::string_view name) const;
  float getAxisRaw(std::string_view name) const;
  bool getButton(std::string_view name) const;
  bool getButtonDown(std::string_view name) const;
  bool getButtonUp(std::string_view name) const;

  Vec2 mousePosition() const { return mousePosition_; }
  bool getMouseButton(int button) const;
  bool getMouseButtonDown(int button) const;
  bool getMouseButtonUp(int button) const;
  float mouseScroll() const { return mouseScroll_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int i) const { return touches_.at(static_cast<size_t>(i)); }
  const std::vector<Touch>& touches() const { return touches_; }

  // Whether the player rides by touch: the platform reports a touch screen (or the game is
  // told to assume one), or a finger has touched the screen since the start.
  bool touchScreen() const { return touchScreen_ || touched_; }
  void setTouchScreen(bool present) { touchScreen_ = present; }

  bool gamepadConnected() const { return gamepadConnected_; }
  bool getGamepadButton(GamepadButton b) const { return pads_[static_cast<int>(b)].held; }
  bool getGamepadButtonDown(GamepadButton b) const { return pads_[static_cast<int>(b)].pressed; }
  float getGamepadAxis(GamepadAxis a) const { return padAxes_[static_cast<int>(a)]; }

  // Text typed this frame (UTF-8) and how many characters were deleted backwards.
  const std::string& typedText() const { return typed_; }
  int backspaces() const { return backspaces_; }
  // Set by the interface while a text field has focus, so the platform opens text entry.
  bool textInputWanted() const { return textInputWanted_; }
  void setTextInputWanted(bool wanted) { textInputWanted_ = wanted; }

  // Feeding.
  void addTypedText(std::string_view text) { typed_ += text; }
  void addBackspace() { ++backspaces_; }
  void setKey(Key key, bool down);
  void setMouseButton(int button, bool down);
  void setMousePosition(Vec2 position) { mousePosition_ = position; }
  void addMouseScroll(float amount) { mouseScroll_ += amount; }
  void setGamepadConnected(bool connected) { gamepadConnected_ = connected; }
  void setGamepadButton(GamepadButton button, bool down);
  void setGamepadAxis(GamepadAxis axis, float value);
  void touchDown(int fingerId, Vec2 position);
  void touchMove(int fingerId, Vec2 position);
  void touchUp(int fingerId, Vec2 position);
  // Releases everything held (focus lost).
  void releaseAll();
  // Releases the controller's buttons and centres its sticks (controller unplugged).
  void releaseGamepad();

  void update(float unscaledDt);
  void endFrame();

 private:
  struct State {
    bool held = false, pressed = false, released = false;
    void set(bool down);
  };
  static size_t index(Key k) { return static_cast<size_t>(k); }
  float keyboardAxis(int axis) const;
  float stickAxis(int axis) const;
  State button(std::string_view name) const;

  std::array<State, static_cast<size_t>(Key::Count)> keys_{};
  std::array<State, 3> mouse_{};
  std::array<State, static_cast<size_t>(GamepadButton::Count)> pads_{};
  std::array<float, static_cast<size_t>(GamepadAxis::Count)> padAxes_{};
  bool gamepadConnected_ = false;
  bool touchScreen_ = false;
  bool touched_ = false;
  Vec2 mousePosition_;
  float mouseScroll_ = 0.0f;
  std::vector<Touch> touches_;
  float smoothed_[2] = {0.0f, 0.0f};  // Horizontal, Vertical
  std::string typed_;
  int backspaces_ = 0;
  bool textInputWanted_ = false;
};

}  // namespace dg
