#pragma once
// The settings screen ("Misc_Canvas", canvas 5): the music and effects volume sliders (the
// sound manager takes them over: SettingsScreen::music and ::effects), the controls of every
// kind of input, and BACK.

#include "platform/core/Ref.h"

namespace dg {

class Button;
class CanvasUI_Controller;
class MenuWidgets;
class Slider;
class UIManager;
struct MenuLayout;

struct SettingsScreen {
  Ref<CanvasUI_Controller> canvas;
  Ref<Slider> music;
  Ref<Slider> effects;
  Ref<Button> back;
};

SettingsScreen buildSettingsScreen(MenuWidgets& widgets, const MenuLayout& layout,
                                   UIManager& navigator);

}  // namespace dg
