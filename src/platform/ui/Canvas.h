#pragma once
// The root of a screen of interface elements. Drawn over the 3D view (or in front of a
// camera), scaled from a reference resolution: the scale factor blends the width and height
// ratios (in log space) by matchWidthOrHeight, 0 following the width and 1 the height.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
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
};

}  // namespace dg
