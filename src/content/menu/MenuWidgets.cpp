/*
 * Assembles the menu screens' widgets from UiBuilder primitives, taking colours from the shared
 * theme. A screen starts with screen(), which returns a canvas controller and a hidden root; the
 * caller then hangs titles, cards, buttons and notices under that root. Larger pieces reuse
 * smaller ones: backAndPlay() goes through back() and button(), and lockOverlay() through
 * bottomBand() and text(). Purely decorative images give up raycastTarget, so a press reaches the
 * button they lie on.
 */
#include "content/menu/MenuWidgets.h"

#include "content/hud/HudSprites.h"
#include "content/menu/MenuSprites.h"
#include "content/uikit/MenuMotion.h"
#include "frontend/CanvasUI_Controller.h"
#include "frontend/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dg {

namespace {

constexpr float kLockAlpha = 0.62f;

// Scales red, green and blue and keeps alpha; a factor of 1 returns the colour as it was.
Color darker(Color c, float by) {
  return Color(c.r * by, c.g * by, c.b * by, c.a);
}

}  // namespace

// The controller sits on the canvas object and the content under a child root, so hiding the root
// leaves the controller's own object active.
MenuWidgets::Screen MenuWidgets::screen(const std::string& canvasName, float backdrop) {
  SceneObject& canvas = ui.canvas(canvasName);
  Screen made;
  made.canvas = canvas.addComponent<CanvasUI_Controller>();
  SceneObject& root = ui.element(canvas.node(), canvasName + "_Screen", Place::fill());
  // The shade is denser at the bottom: a backdrop of 0.93 gives alpha 0.93 there and about 0.51 at
  // the top. Zero creates no image at all.
  if (backdrop > 0.0f) {
    Image& shade = ui.image(root.node(), "Backdrop", Place::fill(),
                            MenuSprites::gradient(theme.panel.withAlpha(backdrop),
                                                  theme.panel.withAlpha(backdrop * 0.55f)));
    shade.raycastTarget = false;
  }
  root.setActive(false);
  made.root = root;
  return made;
}

Text& MenuWidgets::title(Node& parent, const std::string& text, const Place& place, int fontSize) {
  Text& t = ui.label(parent, text, place, fontSize, theme.text, TextAnchor::MiddleCenter, true);
  t.bestFit = true;
  return t;
}

Text& MenuWidgets::text(Node& parent, const std::string& words, const Place& place, int fontSize,
                        bool muted) {
  Text& t = ui.label(parent, words, place, fontSize, muted ? theme.muted : theme.text);
  t.bestFit = true;
  return t;
}

// ui.button receives only the caption, so the object is named afterwards. Lookups by name depend
// on this step, since the caption may be shared or reworded.
Button& MenuWidgets::button(Node& parent, const std::string& name, const std::string& text,
                            const Place& place, bool primary, int fontSize) {
  ButtonStyle style;
  style.color = primary ? theme.accent : theme.card;
  style.textColor = theme.accentText;
  style.fontSize = fontSize;
  Button& b = ui.button(parent, text, place, style);
  b.object().setName(name);
  clickSound(b);
  b.pressedColor = Color(0.8f, 0.8f, 0.8f, 1);
  b.selectedColor = Color(1, 1, 0.82f, 1);
  return b;
}

Button& MenuWidgets::back(Node& parent, const Place& place) {
  Button& b = button(parent, "Back_Button", "BACK", place, false, 40);
  Image& arrow = ui.image(b.node(), "Arrow", Place::at({0, 0.5f}, {18, 0}, {44, 44}),
                          HudSprites::arrow(ArrowDirection::Left), theme.text);
  arrow.raycastTarget = false;
  return b;
}

void MenuWidgets::backAndPlay(Node& parent, const MenuLayout::Selection& layout,
                              UIManager& navigator, const std::string& backTo,
                              const std::string& playName, std::function<void()> play) {
  // The callback outlives this call, so it keeps a Ref, tested at each press, and its own copy of
  // backTo instead of the reference parameters.
  const Ref<UIManager> nav = navigator;
  back(parent, layout.back).onClick.add([nav, backTo] {
    if (nav) nav->CanvasTransition_Func(backTo);
  });
  // A layout without a play place gets no PLAY button, and the play callback is then dropped
  // unused.
  if (layout.play) button(parent, playName, "PLAY", *layout.play).onClick.add(std::move(play));
}

// Reaches 10 units beyond the card on every side. With fillCenter off, the sliced sprite draws
// just its border, so the card's content stays visible inside it.
SceneObject& MenuWidgets::selectionRing(Node& card) {
  Image& ring = ui.image(card, "Selected", Place::fill(-10, -10, -10, -10), ui.roundedSprite(),
                         theme.highlight.withAlpha(0.9f));
  ring.type = ImageType::Sliced;
  ring.fillCenter = false;
  ring.raycastTarget = false;
  ring.object().setActive(false);
  return ring.object();
}

// The Button is added to the panel's own object, so callers fetch it from the returned Image with
// getComponent<Button>(). The panel's raycastTarget is left alone here, unlike on the decorations,
// because the card has to receive presses.
Image& MenuWidgets::card(Node& parent, const std::string& name, const Place& place) {
  Image& c = ui.panel(parent, name, place, theme.card);
  Button& b = c.object().addComponent<Button>();
  clickSound(b);
  b.pressedColor = Color(0.8f, 0.8f, 0.8f, 1);
  b.selectedColor = Color(1, 1, 0.82f, 1);
  b.disabledColor = Color(0.7f, 0.7f, 0.7f, 1);
  return c;
}

SceneObject& MenuWidgets::notice(Node& parent, const std::string& name, const std::string& words,
                                 const Place& place) {
  Image& panel = ui.panel(parent, name, place, darker(theme.panel, 1.0f).withAlpha(0.92f));
  // A notice may appear over cards or buttons; it must not swallow their presses while it shows.
  panel.raycastTarget = false;
  text(panel.node(), words, Place::fill(24, 8, 24, 8), 38);
  panel.object().setActive(false);
  return panel.object();
}

SceneObject& MenuWidgets::lockOverlay(Node& card, const std::string& reason) {
  Image& shade = ui.panel(card, "Locked", Place::fill(), theme.lock.withAlpha(kLockAlpha));
  // A button of its own, never pressable, keeps presses from the card below.
  shade.object().addComponent<Button>().interactable = false;
  // Child order matters: the padlock comes first and the band second, because the mode selection
  // screen takes child(1) of the knockout overlay as its hint.
  Image& padlock = ui.image(shade.node(), "Padlock", Place::at({1, 1}, {-18, -44}, {64, 64}),
                            MenuSprites::lock(), theme.text);
  padlock.raycastTarget = false;
  bottomBand(shade.node(), reason);
  return shade.object();
}

Text& MenuWidgets::bottomBand(Node& parent, const std::string& words) {
  // Anchored to both bottom corners with zero extra width, so it spans the parent and rises
  // kBandHeight from its bottom edge. The text inset of 6 above and below leaves 76 of the 88
  // units. The free ride card places its UNLOCK button from the same constant, so a new height
  // moves both.
  const Place band{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBandHeight}};
  Image& strip = ui.panel(parent, "Band", band, theme.lock.withAlpha(0.94f));
  strip.raycastTarget = false;
  return text(strip.node(), words, Place::fill(12, 6, 12, 6), 28);
}

}  // namespace dg
