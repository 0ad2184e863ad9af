/*
 * Converts screen pixels into canvas units and works out the screen area covered, while enabling
 * and disabling keep the UiSystem's set of canvases current.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrawnPoses.h"
#include "platform/ui/UiSystem.h"

namespace dg {

float Canvas::scaleFactor(Vec2 screen) const {
  // A zero width or height has no finite logarithm, and size() divides by the result.
  if (screen.x <= 0 || screen.y <= 0) return 1.0f;
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  // For 3840x1080 against 1920x1080 the logs are 1 and 0, so a match of 0.5 gives 2^0.5, about
  // 1.41, where averaging the plain ratios would give 1.5.
  return std::exp2(math::lerp(logWidth, logHeight, matchWidthOrHeight));
}

Vec2 Canvas::size(Vec2 screen) const {
  return screen / scaleFactor(screen);
}

bool Canvas::isRootCanvas() const {
  const SceneObject* parent = object().parentObject();
  // The search starts at the parent so that this canvas cannot find itself.
  return !parent || !parent->getComponentInParent<Canvas>();
}

bool Canvas::followsCamera() const {
  const Camera* camera = worldCamera.get();
  return mode == CanvasMode::ScreenCamera && camera && camera->isActiveAndEnabled();
}

Rect Canvas::screenArea(Vec2 screen) const {
  if (!followsCamera()) return {0, 0, screen.x, screen.y};
  const Camera* camera = worldCamera.get();
  const CameraView view = CameraView::of(*camera, DrawnPoses::of(camera->node()),
                                         static_cast<int>(screen.x), static_cast<int>(screen.y));
  return {static_cast<float>(view.x), static_cast<float>(view.y), static_cast<float>(view.width),
          static_cast<float>(view.height)};
}

void Canvas::onEnable() {
  scene().system<UiSystem>().canvases().add(*this);
}
void Canvas::onDisable() {
  scene().system<UiSystem>().canvases().remove(*this);
}

}  // namespace dg
