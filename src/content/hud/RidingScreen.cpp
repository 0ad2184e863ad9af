/*
 * Switches the two framed cameras on and off with the riding panel and turns their frames' canvas
 * rectangles into camera viewports, which are fractions of the screen.
 */
#include "content/hud/RidingScreen.h"

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace dg {

bool RidingScreen::riding() const {
  return ridingPanel && ridingPanel->activeInHierarchy();
}

Rect RidingScreen::viewportOf(const RectTransform& frame, Vec2 screen) const {
  // Without a canvas or a screen size the result is an empty rectangle, and nothing is divided by
  // zero.
  if (!canvas || screen.x <= 0 || screen.y <= 0) return {0, 0, 0, 0};
  const float scale = canvas->scaleFactor(screen);
  const Rect r = frame.canvasRect(canvas->size(screen));
  const float inset = kFrameInset;
  // The inset comes off both sides. At scale 0.5 on a screen 960 wide, a width of 300 gives 292 *
  // 0.5 / 960, about 0.152.
  return {(r.x + inset) * scale / screen.x, (r.y + inset) * scale / screen.y,
          (r.width - 2 * inset) * scale / screen.x, (r.height - 2 * inset) * scale / screen.y};
}

void RidingScreen::lateUpdate() {
  const bool shown = riding();
  const Application& app = application();
  const Vec2 screen{static_cast<float>(app.screenWidth()), static_cast<float>(app.screenHeight())};
  fit(miniMap, shown, screen);
  fit(rearView, shown, screen);
}

void RidingScreen::fit(const FramedView& view, bool shown, Vec2 screen) const {
  Camera* camera = view.camera.get();
  if (!camera) return;
  if (camera->enabled() != shown) camera->setEnabled(shown);
  if (shown && view.frame) camera->viewport = viewportOf(*view.frame, screen);
}

}  // namespace dg
