/*
 * Translates SDL events into calls on a shared Input. handle() offers each event to the keyboard,
 * pointer and controller handlers in turn, and the one that knows its type converts SDL's codes
 * and coordinates before calling input_. Codes with no counterpart become a marker value such as
 * Key::Unknown or GamepadButton::Count. Between events the object keeps the surface and window
 * sizes, the open controllers and the finger slots. setSurfaceSize() has to run after a resize and
 * before later pointer events, or their positions are scaled by the old size.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/input/Input.h"

namespace dg {

namespace {

// Searched row by row by keyForScancode. Several scancodes may share one key: keypad enter also
// gives Return, and the AC_BACK key gives Escape. The length is written out, so a new row needs
// the 34 raised as well.
constexpr std::array<std::pair<SDL_Scancode, Key>, 34> kNamedKeys{{
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_F2, Key::F2},
    {SDL_SCANCODE_F3, Key::F3},
    {SDL_SCANCODE_F4, Key::F4},
    {SDL_SCANCODE_F5, Key::F5},
    {SDL_SCANCODE_F6, Key::F6},
    {SDL_SCANCODE_F7, Key::F7},
    {SDL_SCANCODE_F8, Key::F8},
    {SDL_SCANCODE_F9, Key::F9},
    {SDL_SCANCODE_F10, Key::F10},
    {SDL_SCANCODE_F11, Key::F11},
}};

// Buttons without a row here, such as the stick clicks and the guide button, come out of
// gamepadButtonFor as GamepadButton::Count.
constexpr std::array<std::pair<SDL_GameControllerButton, GamepadButton>, 12> kPadButtons{{
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DPadRight},
}};

// Count marks an axis with no counterpart. It is one past the last real axis, so it is no valid
// index into an array of axes.
GamepadAxis padAxisFor(int sdlAxis) {
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return GamepadAxis::RightTrigger;
    default:
      return GamepadAxis::Count;
  }
}

// SDL numbers mouse buttons left 1, middle 2, right 3; the engine's are left 0, right 1,
// middle 2.
int mouseButtonFor(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    // Side buttons have no engine number; handlePointer passes the -1 on to Input::setMouseButton.
    default:
      return -1;
  }
}

}  // namespace

// Holds input by reference without owning it, so input must outlive the handling of events.
// Controllers are not opened here: SDL also sends an added event for those already plugged in at
// start, and openController handles them.
SdlInput::SdlInput(Input& input) : input_(input) {
  // A screen the player touches directly (not a touchpad, which moves the pointer).
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT)
      input_.setTouchScreen(true);
  }
}

// openController keeps a single open per controller, so one close each balances SDL's count.
SdlInput::~SdlInput() {
  for (const Controller& c : controllers_) SDL_GameControllerClose(c.handle);
}

// The window size is held to at least 1 in each direction because fromWindow divides by it; a
// window reporting 0 would otherwise give infinite or undefined positions.
void SdlInput::setSurfaceSize(Vec2 pixels, Vec2 windowUnits) {
  pixels_ = pixels;
  windowUnits_ = {std::max(1.0f, windowUnits.x), std::max(1.0f, windowUnits.y)};
}

// Letters run in the same order in SDL and in Key, so an offset is enough: SDL_SCANCODE_D is 3
// past SDL_SCANCODE_A, and Key::A + 3 is Key::D.
Key SdlInput::keyForScancode(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return static_cast<Key>(static_cast<int>(Key::A) + scancode - SDL_SCANCODE_A);
  }
  // SDL orders the number row 1..9 then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    return static_cast<Key>(static_cast<int>(Key::Alpha1) + scancode - SDL_SCANCODE_1);
  }
  // SDL puts 0 after 9 while Key puts Alpha0 before Alpha1, so the offset used for 1 to 9 cannot
  // cover it.
  if (scancode == SDL_SCANCODE_0) return Key::Alpha0;
  if (scancode == SDL_SCANCODE_F12) return Key::F12;
  for (const auto& [code, key] : kNamedKeys) {
    if (code == scancode) return key;
  }
  return Key::Unknown;
}

GamepadButton SdlInput::gamepadButtonFor(int sdlButton) {
  for (const auto& [code, button] : kPadButtons) {
    if (code == sdlButton) return button;
  }
  return GamepadButton::Count;
}

// The handlers take separate event types, so at most one acts on an event. True means the type was
// recognised, even if the event was then dropped, as with mouse events made from touches.
bool SdlInput::handle(const SDL_Event& event) {
  return handleKeyboard(event) || handlePointer(event) || handleController(event);
}

bool SdlInput::handleKeyboard(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      const Key key = keyForScancode(event.key.keysym.scancode);
      // Repeats keep the key held; only deletion repeats, as text entry expects.
      if (!event.key.repeat) input_.setKey(key, down);
      // Counted outside the repeat check, so holding backspace keeps deleting while the key itself
      // is pressed only once.
      if (down && key == Key::Backspace) input_.addBackspace();
      return true;
    }
    case SDL_TEXTINPUT:
      // Typed text comes as its own event beside the key events, with layout, shift and input
      // methods already applied by SDL.
      input_.addTypedText(event.text.text);
      return true;
    default:
      return false;
  }
}

bool SdlInput::handlePointer(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      input_.setMousePosition(
          fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      // A button event carries its own position, so a click is placed correctly even when no
      // motion event came before it.
      input_.setMousePosition(
          fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      input_.setMouseButton(mouseButtonFor(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      return true;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
      // preciseY keeps the fractions of a notch that smooth wheels and touchpads report; Input
      // sums them.
      input_.addMouseScroll(event.wheel.preciseY);
      return true;
    case SDL_FINGERDOWN:
      // Only a finger coming down may claim a slot. Motion or lifting of a finger with no slot is
      // dropped below.
      input_.touchDown(fingerSlot(event.tfinger.fingerId, true),
                       fromFraction(event.tfinger.x, event.tfinger.y));
      return true;
    case SDL_FINGERMOTION: {
      const int id = fingerSlot(event.tfinger.fingerId, false);
      if (id >= 0) input_.touchMove(id, fromFraction(event.tfinger.x, event.tfinger.y));
      return true;
    }
    case SDL_FINGERUP: {
      const int id = fingerSlot(event.tfinger.fingerId, false);
      if (id < 0) return true;
      input_.touchUp(id, fromFraction(event.tfinger.x, event.tfinger.y));
      // Frees the slot once the id has been used, so the next finger down can take it.
      fingers_[static_cast<size_t>(id)] = 0;
      return true;
    }
    default:
      return false;
  }
}

bool SdlInput::handleController(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added event, which is a device index; for a removed event it is the instance id.
      // openController therefore looks up the instance id and stores it for closeController to
      // match.
      openController(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      closeController(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      input_.setGamepadButton(gamepadButtonFor(event.cbutton.button),
                              event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      // SDL's range is -32768 to 32767, so full deflection gives 1 one way and very slightly
      // beyond -1 the other. The sign is SDL's own, with down positive on the stick y axes.
      input_.setGamepadAxis(padAxisFor(event.caxis.axis),
                            static_cast<float>(event.caxis.value) / 32767.0f);
      return true;
    default:
      return false;
  }
}

void SdlInput::rumble(float strength, int milliseconds) {
  const auto level = static_cast<uint16_t>(std::clamp(strength, 0.0f, 1.0f) * 0xffff);
  for (const Controller& c : controllers_) {
    SDL_GameControllerRumble(c.handle, level, level,
                             static_cast<uint32_t>(std::max(milliseconds, 0)));
  }
}

void SdlInput::openController(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  const bool known = std::any_of(controllers_.begin(), controllers_.end(),
                                 [id](const Controller& c) { return c.instanceId == id; });
  if (known) {
    SDL_GameControllerClose(pad);  // SDL counts opens; keep one per controller
    return;
  }
  controllers_.push_back({pad, id});
  input_.setGamepadConnected(true);
}

void SdlInput::closeController(int32_t instanceId) {
  auto it = std::find_if(controllers_.begin(), controllers_.end(),
                         [instanceId](const Controller& c) { return c.instanceId == instanceId; });
  // An id that was never stored, for instance after a failed open, leaves the input state alone.
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(it->handle);
  controllers_.erase(it);
  // Controllers share one state that does not record which of them holds a button, so everything
  // is released. The connected flag is set after the erase so that it reflects the controllers
  // that remain.
  input_.releaseGamepad();
  input_.setGamepadConnected(!controllers_.empty());
}

// Flips y in window units, then scales to pixels. With a 1280x720 window on a 2560x1440 surface,
// (320, 180) becomes (640, 1080).
Vec2 SdlInput::fromWindow(float x, float y) const {
  return {x * pixels_.x / windowUnits_.x, (windowUnits_.y - y) * pixels_.y / windowUnits_.y};
}

// Fractions need only the pixel size: on a 1280x720 surface, (0.25, 0.25) becomes (320, 540).
Vec2 SdlInput::fromFraction(float x, float y) const {
  return {x * pixels_.x, (1.0f - y) * pixels_.y};
}

// Fingers get the smallest free id, as touch screens number them, so a lifted finger's id
// is reused by the next one.
int SdlInput::fingerSlot(int64_t sdlFinger, bool create) {
  const int64_t key = sdlFinger == 0 ? INT64_MIN : sdlFinger;  // 0 marks a free slot
  // The whole list is searched for the finger before a free slot is taken. If finger 50 holds id 0
  // and finger 60 id 1, and 50 lifts, slot 0 is free; taking it at once would give 60 a second id.
  // A new finger 70 then gets 0 while 60 keeps 1.
  for (size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i] == key) return static_cast<int>(i);
  }
  if (!create) return -1;
  for (size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i] == 0) {
      fingers_[i] = key;
      return static_cast<int>(i);
    }
  }
  fingers_.push_back(key);
  return static_cast<int>(fingers_.size() - 1);
}

}  // namespace dg
