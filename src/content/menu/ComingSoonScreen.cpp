/*
 * Builds a placeholder screen from a canvas name, a title and an offer text, and returns its
 * canvas and BACK button. The panel with the texts and the button are both placed on the screen's
 * root, and BACK leads to the main menu through the navigator.
 */
#include "content/menu/ComingSoonScreen.h"

#include "content/menu/MenuWidgets.h"
#include "frontend/CanvasUI_Controller.h"
#include "frontend/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dg {

ComingSoonScreen buildComingSoonScreen(MenuWidgets& w, const MenuLayout& layout,
                                       UIManager& navigator, const std::string& canvasName,
                                       const std::string& title, const std::string& offer) {
  ComingSoonScreen made;
  const MenuWidgets::Screen screen = w.screen(canvasName, 0.0f);
  made.canvas = screen.canvas;
  Node& root = screen.root->node();
  Image& panel = w.ui.panel(root, "ComingSoon_Panel", layout.comingSoon.panel, w.theme.panel);
  w.title(panel.node(), title, Place::at({0.5f, 1}, {0, -50}, {760, 110}), 76);
  w.text(panel.node(), offer, Place::at({0.5f, 0.5f}, {0, 10}, {700, 180}), 38, true);
  Text& soon = w.text(panel.node(), "COMING IN THE NEXT UPDATE",
                      Place::at({0.5f, 0}, {0, 60}, {700, 70}), 42);
  soon.color = w.theme.highlight;
  soon.bold = true;
  // The click runs long after this function has returned, so it captures a Ref and tests it before
  // use.
  const Ref<UIManager> nav = navigator;
  made.back = w.back(root, layout.comingSoon.back);
  made.back->onClick.add([nav] {
    if (nav) nav->CanvasTransition_Func("MainMenu_Canvas");
  });
  // The canvas lists the panel alone; BACK sits beside it on the root, outside that list.
  made.canvas->PanelUIReferencer_OBJ.Panels_Objects = {panel.object()};
  return made;
}

}  // namespace dg
