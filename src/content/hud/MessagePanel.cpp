/*
 * Builds a titled panel under the given screen node and switches it off before returning it, so
 * the caller has to activate it.
 */
#include "content/hud/MessagePanel.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace dg {

namespace {

const Color kPanelColour(0.02f, 0.03f, 0.05f, 0.78f);

}  // namespace

Image& buildMessagePanel(UiBuilder& ui, Node& screen, const std::string& name,
                         const std::string& title, Vec2 size) {
  // The title is 40 narrower than the panel: 860 at the default width of 900.
  Image& panel = ui.panel(screen, name, Place::centred(size), kPanelColour);
  ui.label(panel.node(), title, Place::at({0.5f, 1}, {0, -40}, {size.x - 40, 100}), 72,
           Color::white(), TextAnchor::MiddleCenter, true);
  panel.object().setActive(false);
  return panel;
}

}  // namespace dg
