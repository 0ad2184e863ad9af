/*
 * Adds the free ride's widgets to a level HUD that is already built and returns references to the
 * parts that are wired or changed later. The counter box and respawn button hang under the riding
 * panel, so they vanish with it; the skip button and ad panel hang under the canvas's first child
 * instead. The counter box, skip button, ad panel and its continue button start inactive, so other
 * code has to switch them on.
 */
#include "content/freeride/FreeModeHud.h"

#include "content/level/LevelHud.h"
#include "frontend/CanvasUI_Controller.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace dg {

namespace {

const Color kCaption(1.0f, 0.82f, 0.35f, 1.0f);
const Color kBox(0.04f, 0.04f, 0.05f, 0.94f);

// A caption over a count, as the standings box shows its rows.
Text& counterRow(UiBuilder& ui, Node& box, const char* caption, float top) {
  // `top` is negative, counting down from the box's upper edge. The count sits 36 below its
  // caption and is 58 high, which makes up the 94 between the two rows (-16 and -110).
  ui.label(box, caption, Place::at({0, 1}, {24, top}, {200, 40}), 28, kCaption,
           TextAnchor::MiddleLeft);
  return ui.label(box, "0", Place::at({0, 1}, {24, top - 36}, {250, 58}), 50, Color::white(),
                  TextAnchor::MiddleLeft, true);
}

// Over the standings box's place and lap rows, which a free ride has no use for.
void buildCounter(UiBuilder& ui, Node& riding, FreeModeHud& made) {
  Image& box = ui.panel(riding, "GemDisplayer", Place::at({0, 1}, {36, -36}, {300, 190}), kBox);
  box.raycastTarget = false;
  made.gemCount = counterRow(ui, box.node(), "DIAMONDS", -16);
  made.coinCount = counterRow(ui, box.node(), "COINS", -110);
  made.gemDisplayer = box.object();
  box.object().setActive(false);
}

void buildAdPanel(UiBuilder& ui, Node& screen, FreeModeHud& made) {
  Image& panel = ui.panel(screen, "AdShowingPanel", Place::fill(), {0.0f, 0.0f, 0.0f, 0.86f});
  made.adTitle = ui.label(panel.node(), "Please wait", Place::at({0.5f, 1}, {0, -220}, {1400, 120}),
                          84, Color::white(), TextAnchor::MiddleCenter, true);
  Text& notice = ui.label(panel.node(), "An advertisement starts in",
                          Place::centred({1200, 70}, {0, 60}), 44, kCaption);
  made.adNotice = notice.object();
  made.adDigit = ui.label(panel.node(), "3", Place::centred({300, 200}, {0, -80}), 160,
                          Color::white(), TextAnchor::MiddleCenter, true);
  made.adContinue = ui.button(panel.node(), "CONTINUE", Place::at({0.5f, 0}, {0, 200}, {480, 130}));
  // Hidden separately from the panel, so showing the panel does not bring the button up with it.
  made.adContinue->object().setActive(false);
  made.adPanel = panel.object();
  panel.object().setActive(false);
}

}  // namespace

FreeModeHud buildFreeModeHud(Scene& scene, const LevelHud& hud) {
  FreeModeHud made;
  UiBuilder ui(scene);
  Node& screen = hud.canvas->node().child(0);
  Node& riding = hud.ridingPanel->node();
  buildCounter(ui, riding, made);
  made.respawn = ui.button(riding, "RESPAWN", Place::at({0, 1}, {372, -160}, {240, 90}),
                           {{0, 0, 0, 0.5f}, Color::white(), 36});
  made.skip = ui.button(screen, "SKIP", Place::at({1, 0}, {-60, 60}, {260, 110}));
  made.skip->object().setActive(false);
  buildAdPanel(ui, screen, made);
  return made;
}

}  // namespace dg
