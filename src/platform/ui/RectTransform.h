#pragma once
// Placement of an interface element inside its parent's rectangle, in canvas units (the
// canvas is scaled from a 1920x1080 reference): anchors as fractions of the parent, a pivot
// as a fraction of the element, a position of the pivot relative to the anchors, and a size
// added to the anchors' span. The node's scale and rotation apply around the pivot when drawn.

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

namespace dg {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // Anchors all at one point of the parent, with a fixed size.
  void place(Vec2 anchor, Vec2 position, Vec2 size);
  // Anchors spanning the parent, inset by the given margins (left, bottom, right, top).
  void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // This element's rectangle given its parent's, both in the same units.
  Rect rectIn(const Rect& parent) const;
  // This element's rectangle in its canvas, whose full area is canvasSize.
  Rect canvasRect(Vec2 canvasSize) const;
};

}  // namespace dg
