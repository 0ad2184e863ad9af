/*
 * Names the inputs that the platform layer reports and the game queries, independent of any SDL
 * code.
 */
#pragma once
// Keyboard keys, mouse buttons and game-controller inputs the game can ask about.

namespace dg {

// SdlInput::keyForScancode reaches A to Z and Alpha1 to Alpha9 by offset, so those runs must stay
// unbroken and in order. Count sizes Input's key array and must stay last.
enum class Key {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, Delete,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  PageUp, PageDown, Home, End, Insert,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

enum class GamepadButton {
  South, East, West, North,
  LeftShoulder, RightShoulder, Back, Start,
  DPadUp, DPadDown, DPadLeft, DPadRight,
  Count
};

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace dg
