#pragma once
// The main menu ("MainMenu_Canvas", canvas 0): the game's title, the wallet (cash and gems),
// PLAY (on to mode selection), GARAGE, RIDER, SETTINGS and EXIT, RATE US, and the button that
// skips the camera's fly-in. Its two panels are the menu itself ("MainMenu_Panel") and the
// exit question ("Exit_Panel": YES quits, NO returns), which the back key also opens.

#include "platform/core/Ref.h"

namespace dg {

class Button;
class CanvasUI_Controller;
class MenuWidgets;
class SceneObject;
class UIManager;
struct MenuLayout;

struct MainMenuScreen {
  Ref<CanvasUI_Controller> canvas;
  Ref<SceneObject> exitPanel;
  Ref<SceneObject> skip;
  Ref<Button> play;
  Ref<Button> exitNo;
};

MainMenuScreen buildMainMenuScreen(MenuWidgets& widgets, const MenuLayout& layout,
                                   UIManager& navigator);

}  // namespace dg
