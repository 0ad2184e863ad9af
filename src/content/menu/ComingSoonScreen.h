#pragma once
// The garage ("Bikes_Canvas", canvas 1) and the rider wardrobe ("Riders_Canvas", canvas 2)
// until they are built: the showroom bike stays in view, and a panel says what the screen
// will offer and that it comes in the next update, with BACK.

#include <string>

#include "platform/core/Ref.h"

namespace dg {

class Button;
class CanvasUI_Controller;
class MenuWidgets;
class UIManager;
struct MenuLayout;

struct ComingSoonScreen {
  Ref<CanvasUI_Controller> canvas;
  Ref<Button> back;
};

ComingSoonScreen buildComingSoonScreen(MenuWidgets& widgets, const MenuLayout& layout,
                                       UIManager& navigator, const std::string& canvasName,
                                       const std::string& title, const std::string& offer);

}  // namespace dg
