#pragma once
// The pieces every menu screen is made of, in the variant's theme: a canvas for the
// navigator (its screen, the canvas's first child, starts hidden), titles, text, the
// theme's buttons (named for tests and scene bindings), the back button, cards, notices that
// show for a moment, and the darkening backdrop behind a screen.

#include <functional>
#include <string>

#include "content/menu/MenuLayout.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiBuilder.h"

namespace dg {

class Button;
class CanvasUI_Controller;
class Image;
class Node;
class Scene;
class SceneObject;
class Text;
class UIManager;

class MenuWidgets {
 public:
  MenuWidgets(Scene& scene, const MenuTheme& theme) : ui(scene), scene(scene), theme(theme) {}

  struct Screen {
    Ref<CanvasUI_Controller> canvas;
    Ref<SceneObject> root;  // the canvas's screen, hidden until the navigator shows it
  };
  // backdrop: the share of the screen's darkening over the showroom (0: none).
  Screen screen(const std::string& canvasName, float backdrop);

  Text& title(Node& parent, const std::string& text, const Place& place, int fontSize = 76);
  Text& text(Node& parent, const std::string& text, const Place& place, int fontSize = 34,
             bool muted = false);
  // primary: the accent colour; otherwise the card colour.
  Button& button(Node& parent, const std::string& name, const std::string& text, const Place& place,
                 bool primary = true, int fontSize = 46);
  Button& back(Node& parent, const Place& place);
  // A selection screen's way out and on: BACK to the canvas named, and where the layout has
  // one, the PLAY button (named playName) calling play.
  void backAndPlay(Node& parent, const MenuLayout::Selection& layout, UIManager& navigator,
                   const std::string& backTo, const std::string& playName,
                   std::function<void()> play);
  // A pressable card: a rounded panel in the card colour with a Button.
  Image& card(Node& parent, const std::string& name, const Place& place);
  // A hidden panel with a line of text, shown by the screens for a moment.
  SceneObject& notice(Node& parent, const std::string& name, const std::string& text,
                      const Place& place);
  // The highlight ring of a chosen card, hidden until the card is chosen.
  SceneObject& selectionRing(Node& card);
  // A lock over a card: the card darkened, a padlock in its corner and the reason in a band
  // along its bottom.
  SceneObject& lockOverlay(Node& card, const std::string& reason);
  // A dark band along the bottom of a card with a line of text on it.
  Text& bottomBand(Node& parent, const std::string& words);
  static constexpr float kBandHeight = 88.0f;

  UiBuilder ui;
  Scene& scene;
  const MenuTheme& theme;
};

}  // namespace dg
