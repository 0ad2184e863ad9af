/*
 * Checks how SDL events become the engine's input. Most tests build events by hand and pass them
 * to SdlInput::handle(), which writes into the Input it was given; the checks then read that
 * Input. frame() stands for the passing of a frame: it drops one-frame states, such as presses and
 * typed text, and advances the axes. The controller test alone starts SDL and drains its real
 * event queue.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"

namespace dg {
namespace {

class SdlInputTest : public ::testing::Test {
 protected:
  // Declared before sdl, which takes it when constructed.
  Input input;
  SdlInput sdl{input};

  void key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    EXPECT_TRUE(sdl.handle(e));
  }
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    sdl.handle(e);
  }
  void frame() {
    input.endFrame();
    input.update(0.02f);
  }
};

TEST_F(SdlInputTest, KeysByPlaceWithRepeatsOnlyForDeleting) {
  const struct {
    SDL_Scancode code;
    Key key;
  } table[] = {{SDL_SCANCODE_W, Key::W},
               {SDL_SCANCODE_A, Key::A},
               {SDL_SCANCODE_1, Key::Alpha1},
               {SDL_SCANCODE_0, Key::Alpha0},
               {SDL_SCANCODE_LSHIFT, Key::LeftShift},
               {SDL_SCANCODE_RSHIFT, Key::RightShift},
               {SDL_SCANCODE_PAGEUP, Key::PageUp},
               {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
               {SDL_SCANCODE_SPACE, Key::Space},
               {SDL_SCANCODE_F12, Key::F12},
               {SDL_SCANCODE_KP_ENTER, Key::Return},
               {SDL_SCANCODE_AC_BACK, Key::Escape}};
  for (const auto& row : table) EXPECT_EQ(SdlInput::keyForScancode(row.code), row.key);
  EXPECT_EQ(SdlInput::keyForScancode(SDL_SCANCODE_CAPSLOCK), Key::Unknown);

  key(SDL_SCANCODE_SPACE, true);
  EXPECT_TRUE(input.getButtonDown("Jump"));
  frame();
  key(SDL_SCANCODE_SPACE, true, true);  // a repeat is no new press
  EXPECT_TRUE(input.getButton("Jump"));
  EXPECT_FALSE(input.getButtonDown("Jump"));
  key(SDL_SCANCODE_SPACE, false);
  EXPECT_TRUE(input.getButtonUp("Jump"));

  key(SDL_SCANCODE_D, true);
  frame();
  // The smoothed axis need only have left 0 after one update; the raw one is at full value.
  EXPECT_GT(input.getAxis("Horizontal"), 0.0f);
  EXPECT_EQ(input.getAxisRaw("Horizontal"), 1.0f);

  key(SDL_SCANCODE_BACKSPACE, true);
  key(SDL_SCANCODE_BACKSPACE, true, true);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "é!");
  sdl.handle(text);
  // Here the repeat counts, unlike the repeated jump above: one press and one repeat make 2.
  EXPECT_EQ(input.backspaces(), 2);
  EXPECT_EQ(input.typedText(), "é!");
  frame();
  EXPECT_EQ(input.typedText(), "");
}

TEST_F(SdlInputTest, PointersBecomeSurfacePixelsFromTheLowerLeft) {
  // A high-density screen: 2560x1440 pixels in a 1280x720-unit window.
  sdl.setSurfaceSize({2560, 1440}, {1280, 720});
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.x = 100;
  e.button.y = 20;
  sdl.handle(e);
  // Two pixels to a unit give (200, 40) from the top; counted from the bottom, y is 1440 - 40 =
  // 1400.
  EXPECT_EQ(input.mousePosition(), Vec2(200, 1400));
  EXPECT_TRUE(input.getMouseButtonDown(1));
  e.button.which = SDL_TOUCH_MOUSEID;  // made up from a touch: ignored
  e.button.button = SDL_BUTTON_LEFT;
  sdl.handle(e);
  EXPECT_FALSE(input.getMouseButton(0));

  finger(SDL_FINGERDOWN, 9001, 0.25f, 0.75f);
  finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f);
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touch(0).fingerId, 0);
  // Touches come as fractions of the window from the top left: 0.25 * 2560 = 640 and (1 - 0.75) *
  // 1440 = 360.
  EXPECT_EQ(input.touch(0).position, Vec2(640, 360));
  // SDL's own ids may be any number; here they map to small ones in order of arrival.
  EXPECT_EQ(input.touch(1).fingerId, 1);
  frame();
  finger(SDL_FINGERMOTION, 42, 0.5f, 0.25f);
  // From 720 up to 1080: a smaller SDL y is higher on the surface.
  EXPECT_EQ(input.touch(1).deltaPosition, Vec2(0, 360));
  finger(SDL_FINGERUP, 9001, 0.25f, 0.75f);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  frame();
  finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);  // takes the freed id
  // The ended touch left with frame(), so id 0 is free again; the new touch stands last in the
  // list.
  EXPECT_EQ(input.touches().back().fingerId, 0);
}

TEST_F(SdlInputTest, ControllersPlugInDriveTheAxesAndReleaseWhenPulled) {
  ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  // Attaching queues SDL events; handling them is what lets sdl see the controller.
  SDL_Event e;
  while (SDL_PollEvent(&e)) sdl.handle(e);
  EXPECT_EQ(sdl.controllerCount(), 1);
  EXPECT_TRUE(input.gamepadConnected());

  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  sdl.handle(pad);
  pad.type = SDL_CONTROLLERAXISMOTION;
  pad.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  pad.caxis.value = -32767;
  sdl.handle(pad);
  EXPECT_TRUE(input.getButton("Jump"));
  EXPECT_EQ(input.getAxis("Horizontal"), -1.0f);
  EXPECT_EQ(SdlInput::gamepadButtonFor(SDL_CONTROLLER_BUTTON_DPAD_LEFT), GamepadButton::DPadLeft);

  SDL_JoystickDetachVirtual(device);
  while (SDL_PollEvent(&e)) sdl.handle(e);
  EXPECT_EQ(sdl.controllerCount(), 0);
  EXPECT_FALSE(input.gamepadConnected());
  // No button-up or centring event was made by hand; losing the controller must itself release
  // what was held.
  EXPECT_FALSE(input.getButton("Jump"));
  EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
  SDL_Quit();
}

}  // namespace
}  // namespace dg
