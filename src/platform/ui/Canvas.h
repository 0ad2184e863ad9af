#pragma once
// The root of a screen of interface elements. Drawn over the 3D view (or in front of a
// camera), scaled from a reference resolution: the scale factor blends the width and height
// ratios (in log space) by matchWidthOrHeight, 0 following the width and 1 the height.
// A camera-space canvas is drawn after its camera, over that camera's viewport only (an
// overlay canvas, or one whose camera is gone, covers the whole screen); canvases with a
// higher sortingOrder are drawn over, and take pointers before, lower ones.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

namespace dg {

class Camera;

enum class CanvasMode { ScreenOverlay, ScreenCamera };

class Canvas : public Component {
 public:
  CanvasMode mode = CanvasMode::ScreenOverlay;
  int sortingOrder = 0;
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;

  float scaleFactor(Vec2 screenPixels) const;
  // The canvas area in canvas units for a screen of that many pixels.
  Vec2 size(Vec2 screenPixels) const;
  // The part of the screen the canvas covers, in pixels from the lower-left corner: the whole
  // screen, or for a camera-space canvas its camera's viewport.
  Rect screenArea(Vec2 screenPixels) const;
  // Whether this canvas is not inside another one (a nested canvas is laid out and drawn as
  // part of the one around it).
  bool isRootCanvas() const;
  // Whether it is drawn over its camera's view rather than over the whole screen.
  bool followsCamera() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace dg
