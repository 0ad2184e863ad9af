#pragma once
// Where every element of a canvas is this frame. Walks the canvas's active objects in draw
// order (a parent before its children, children in sibling order, so later ones are on top)
// and gives each its rectangle in its own space (origin at its pivot) and the map from that
// space to canvas units, made of its anchored placement and its node's scale and rotation
// about the pivot. An object without a RectTransform fills its parent. Under a scroll view
// elements are clipped to the scroll view's rectangle.

#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/ui/UiTransform.h"

namespace dg {

class Canvas;
class SceneObject;

struct LaidOutElement {
  SceneObject* object = nullptr;
  Rect local;            // in the element's own space
  UiTransform toCanvas;  // own space to canvas units
  bool clipped = false;
  Rect clip;  // canvas units, axis-aligned

  // Whether a point in canvas units lies on the element (and inside its clip).
  bool contains(Vec2 canvasPoint) const;
  // The element's axis-aligned bounds in canvas units.
  Rect canvasBounds() const;
};

class CanvasLayout {
 public:
  static std::vector<LaidOutElement> of(const Canvas& canvas, Vec2 canvasSize);
};

}  // namespace dg
