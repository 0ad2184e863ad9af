#pragma once
// Turns SDL's events into the engine's input state: keys (by their place on the keyboard, so
// W/A/S/D stay where they are on any layout), mouse buttons, wheel and position, touches,
// typed text and game controllers, which are opened when plugged in and closed when pulled
// out (their buttons are then released). Every controller feeds the one controller state.
//
// SDL reports mouse positions in window units from the top-left corner and touches as
// fractions of the window; both become drawing-surface pixels from the lower-left corner,
// as the engine's input promises. Mouse events that SDL makes up from touches are ignored:
// the touches themselves are reported. A touch screen present when it starts is reported to
// the input (Input::touchScreen).

#include <cstdint>
#include <vector>

#include "platform/input/Keys.h"
#include "platform/math/Vec2.h"

union SDL_Event;
struct _SDL_GameController;

namespace dg {

class Input;

class SdlInput {
 public:
  explicit SdlInput(Input& input);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Size of the drawing surface in pixels and of the window in SDL's units (they differ on
  // high-density screens).
  void setSurfaceSize(Vec2 pixels, Vec2 windowUnits);
  // Feeds one event; returns whether it was an input event.
  bool handle(const SDL_Event& event);
  int controllerCount() const { return static_cast<int>(controllers_.size()); }
  // Rumbles every controller that can, at a strength from 0 to 1, for a while.
  void rumble(float strength, int milliseconds);

  static Key keyForScancode(int scancode);
  static GamepadButton gamepadButtonFor(int sdlButton);

 private:
  bool handleKeyboard(const SDL_Event& event);
  bool handlePointer(const SDL_Event& event);
  bool handleController(const SDL_Event& event);
  void openController(int deviceIndex);
  void closeController(int32_t instanceId);
  Vec2 fromWindow(float x, float y) const;
  Vec2 fromFraction(float x, float y) const;
  int fingerSlot(int64_t sdlFinger, bool create);

  struct Controller {
    _SDL_GameController* handle;
    int32_t instanceId;
  };

  Input& input_;
  Vec2 pixels_{1280, 720};
  Vec2 windowUnits_{1280, 720};
  std::vector<Controller> controllers_;
  std::vector<int64_t> fingers_;  // SDL finger of each small finger id; 0 marks a free slot
};

}  // namespace dg
