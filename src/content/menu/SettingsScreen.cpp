/*
 * Builds the settings screen on "Misc_Canvas": a panel with two volume sliders and a list of
 * control hints, plus a title and BACK outside the panel. The returned struct hands the canvas,
 * sliders and back button to the caller; the only action attached here is BACK's return to the
 * main menu.
 */
#include "content/menu/SettingsScreen.h"

#include "content/menu/MenuWidgets.h"
#include "frontend/CanvasUI_Controller.h"
#include "frontend/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace dg {

namespace {

constexpr const char* kControls[] = {
    "Mouse or touch: press the buttons on the screen",
    "Keys: arrows move the choice, Enter chooses, Escape goes back",
    "Controller: d-pad or stick moves the choice, A chooses, B goes back",
    "Riding: arrows or W A S D, Shift nitro, Space hand brake, U view",
};

// y is the caption's offset from the panel's top, negative going down; the slider sits 10 lower,
// so MUSIC at -60 puts its slider at -70. Values run from 0 to 1.
Slider& volume(MenuWidgets& w, Node& panel, const char* name, const char* caption, float y) {
  w.ui.label(panel, caption, Place::at({0, 1}, {50, y}, {300, 60}), 40, w.theme.text,
             TextAnchor::MiddleLeft, true);
  Slider& slider =
      w.ui.slider(panel, name, Place::at({1, 1}, {-60, y - 10}, {600, 40}), 0.0f, 1.0f, 1.0f);
  // Relies on ui.slider having made a fill rectangle that carries an Image; neither is checked.
  slider.fillRect->getComponent<Image>()->color = w.theme.accent;
  return slider;
}

}  // namespace

SettingsScreen buildSettingsScreen(MenuWidgets& w, const MenuLayout& layout, UIManager& navigator) {
  SettingsScreen made;
  const MenuWidgets::Screen screen = w.screen("Misc_Canvas", 0.93f);
  made.canvas = screen.canvas;
  Node& root = screen.root->node();
  w.title(root, "SETTINGS", Place::at({0.5f, 1}, {0, -140}, {1000, 120}));
  Image& panel = w.ui.panel(root, "Settings_Panel", layout.settings.panel, w.theme.panel);
  made.music = volume(w, panel.node(), "MusicSlider", "MUSIC", -60);
  made.effects = volume(w, panel.node(), "SoundSlider", "EFFECTS", -150);
  w.ui.label(panel.node(), "CONTROLS", Place::at({0, 1}, {50, -250}, {600, 60}), 40,
             w.theme.highlight, TextAnchor::MiddleLeft, true);
  // Each hint takes a 62 unit step: the first is at -320, the fourth at -506. Another entry would
  // land at -568, so the layout's panel must be tall enough for it.
  for (size_t i = 0; i < std::size(kControls); ++i) {
    w.ui.label(panel.node(), kControls[i],
               Place::at({0, 1}, {50, -320.0f - 62.0f * static_cast<float>(i)}, {1000, 56}), 32,
               w.theme.muted, TextAnchor::MiddleLeft)
        .bestFit = true;
  }
  const Ref<UIManager> nav = navigator;
  made.back = w.back(root, layout.settings.back);
  made.back->onClick.add([nav] {
    if (nav) nav->CanvasTransition_Func("MainMenu_Canvas");
  });
  // Registers the panel alone rather than the whole screen root, so the title and BACK are not
  // among the canvas's listed panels.
  made.canvas->PanelUIReferencer_OBJ.Panels_Objects = {panel.object()};
  return made;
}

}  // namespace dg
