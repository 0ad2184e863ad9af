/*
 * Builds the main menu canvas with its two panels, the menu itself and the hidden exit question,
 * plus a Skip button that belongs to neither. Clicks do their work through the navigator: each
 * handler holds a Ref to it and tests that Ref when the click comes, as the navigator may be gone
 * by then. The returned MainMenuScreen carries the handles that the menu scene needs to wire the
 * canvas, the keys and the camera flight.
 */
#include "content/menu/MainMenuScreen.h"

#include <string>

#include "content/hud/HudSprites.h"
#include "content/menu/MenuWidgets.h"
#include "content/uikit/MenuMotion.h"
#include "frontend/CanvasUI_Controller.h"
#include "frontend/TextsAutoAsigner.h"
#include "frontend/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dg {

namespace {

struct MenuEntry {
  const char* name;
  const char* text;
  const char* canvas;  // where it leads; none for EXIT
};

// The order is that of the button positions in the layout file, which MenuLayout reads as exactly
// five. A sixth row here would make l.buttons.at(i) throw unless kMainMenuButtons and the variant
// files grow with it. The first row is treated as PLAY.
constexpr MenuEntry kEntries[] = {{"Play_Button", "PLAY", "ModeSelection_Canvas"},
                                  {"Garage_Button", "GARAGE", "Bikes_Canvas"},
                                  {"Rider_Button", "RIDER", "Riders_Canvas"},
                                  {"Settings_Button", "SETTINGS", "Misc_Canvas"},
                                  {"Exit_Button", "EXIT", nullptr}};

// MenuScene.cpp gives the same name to MenuControls as a literal, so a change here must be made
// there too.
constexpr const char* kMenuPanel = "MainMenu_Panel";
constexpr const char* kExitPanel = "Exit_Panel";

void buildWallet(MenuWidgets& w, Node& panel, const Place& place) {
  Image& box = w.ui.panel(panel, "Wallet", place, w.theme.panel);
  box.raycastTarget = false;
  slideIn(box.object(), 1, 0);
  const struct {
    const char* caption;
    Color colour;
    float x;  // from the box's left edge
    // Each coin names the function that ties its label to the right balance, which lets one loop
    // build both.
    TextsAutoAsigner& (*show)(Text&);
  } coins[] = {{"CASH", Color::rgb8(250, 200, 60), 24, showCash},
               {"GEMS", Color::rgb8(120, 220, 255), 300, showGems}};
  for (const auto& coin : coins) {
    // Left-aligned in the box: pinned at its left edge by their own left edges.
    const auto fromLeft = [](float x, Vec2 size) {
      return Place{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, size};
    };
    Image& mark = w.ui.image(box.node(), coin.caption, fromLeft(coin.x, {44, 44}),
                             HudSprites::disc(), coin.colour);
    mark.raycastTarget = false;
    // The label starts 58 from the mark's left edge, 14 past its width of 44. For CASH that is 24
    // + 58 = 82, and with a width of 200 it ends at 282, short of the GEMS mark at 300.
    coin.show(w.ui.label(box.node(), "0", fromLeft(coin.x + 58, {200, 60}), 38, w.theme.text,
                         TextAnchor::MiddleLeft, true));
  }
}

// Besides returning the panel, this writes the NO button into made, where the key controls find
// the exit question's default button.
SceneObject& buildExitPanel(MenuWidgets& w, Node& screen, UIManager& navigator,
                            MainMenuScreen& made) {
  Image& panel = w.ui.panel(screen, kExitPanel, Place::centred({980, 460}), w.theme.panel);
  w.title(panel.node(), "QUIT THE GAME?", Place::at({0.5f, 1}, {0, -50}, {900, 110}), 70);
  w.text(panel.node(), "Your progress is saved.", Place::at({0.5f, 1}, {0, -170}, {900, 60}), 36,
         true);
  const Ref<UIManager> nav = navigator;
  Button& yes = w.button(panel.node(), "ExitYes_Button", "YES",
                         Place::at({0.5f, 0}, {-210, 70}, {360, 110}), false);
  yes.onClick.add([nav] {
    if (nav) nav->Onexit();
  });
  Button& no =
      w.button(panel.node(), "ExitNo_Button", "NO", Place::at({0.5f, 0}, {210, 70}, {360, 110}));
  no.onClick.add([nav] {
    if (nav) nav->SpecialComandment_Func(kMenuPanel);
  });
  made.exitNo = no;
  // The panel starts hidden; the EXIT button asks for it by name.
  panel.object().setActive(false);
  return panel.object();
}

}  // namespace

MainMenuScreen buildMainMenuScreen(MenuWidgets& w, const MenuLayout& layout, UIManager& navigator) {
  const MenuLayout::MainMenu& l = layout.mainMenu;
  MainMenuScreen made;
  const MenuWidgets::Screen screen = w.screen("MainMenu_Canvas", 0.0f);
  made.canvas = screen.canvas;
  Node& root = screen.root->node();
  SceneObject& panel = w.ui.element(root, kMenuPanel, Place::fill());
  Text& title = w.title(panel.node(), "DUNEGRIT", l.title, 132);
  title.color = w.theme.accent;
  slideIn(title.object(), 0, 1);
  w.text(panel.node(), "MOTOCROSS RACING", l.subtitle, 50).bold = true;
  buildWallet(w, panel.node(), l.wallet);

  const Ref<UIManager> nav = navigator;
  for (size_t i = 0; i < std::size(kEntries); ++i) {
    const MenuEntry& entry = kEntries[i];
    Button& b = w.button(panel.node(), entry.name, entry.text, l.buttons.at(i), i == 0);
    // An entry without a canvas is EXIT, which opens a panel of this same canvas and so needs no
    // canvas transition.
    if (entry.canvas) {
      const std::string target = entry.canvas;
      b.onClick.add([nav, target] {
        if (nav) nav->CanvasTransition_Func(target);
      });
    } else {
      b.onClick.add([nav] {
        if (nav) nav->SpecialComandment_Func(kExitPanel);
      });
    }
    if (i == 0) {
      made.play = b;
      whooshOnClick(b);
    }
  }
  Button& rate = w.button(panel.node(), "RateUs_Button", "RATE US", l.rateUs, false, 36);
  rate.onClick.add([nav] {
    if (nav) nav->RateUs();
  });

  // Skip hangs on the root and not on the menu panel, so its visibility does not depend on which
  // panel is shown. It starts hidden and is handed out in made.skip, for the navigator to use and
  // for MenuCameraFlight to hide.
  Button& skip = w.button(root, "Skip_Button", "SKIP", l.skip, false, 36);
  const Ref<SceneObject> skipObject = skip.object();
  skip.onClick.add([nav, skipObject] {
    if (nav) nav->SkipStartAnim();
    if (skipObject) skipObject->setActive(false);
  });
  skip.object().setActive(false);
  made.skip = skip.object();

  // This is added after the menu panel and Skip, so the question is drawn over both.
  made.exitPanel = buildExitPanel(w, root, navigator, made);
  made.canvas->PanelUIReferencer_OBJ.Panels_Objects = {panel, made.exitPanel};
  return made;
}

}  // namespace dg
