#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace dg {

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(left + right), -(bottom + top)};
  anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Rect RectTransform::rectIn(const Rect& parent) const {
  const Vec2 lo{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
  const Vec2 hi{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
  const Vec2 size = (hi - lo) + sizeDelta;
  // The pivot sits at the anchors' reference point (interpolated by the pivot) plus the offset.
  const Vec2 pivotAt{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                     lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
  return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::canvasRect(Vec2 canvasSize) const {
  const SceneObject* parent = object().parentObject();
  // The canvas itself, or an element without an interface parent, fills the canvas area.
  if (getComponent<Canvas>() || !parent) return {0, 0, canvasSize.x, canvasSize.y};
  const RectTransform* parentRect = parent->getComponent<RectTransform>();
  const Rect outer =
      parentRect ? parentRect->canvasRect(canvasSize) : Rect(0, 0, canvasSize.x, canvasSize.y);
  return rectIn(outer);
}

}  // namespace dg
