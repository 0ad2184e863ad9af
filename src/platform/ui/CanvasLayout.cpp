/*
 * Flattens a canvas's object tree into a list of rectangles with transforms. The root becomes an
 * element of the canvas's size, and a depth-first recursion hands each child its parent's element,
 * so transform and clip accumulate down the tree. Hit tests on the result invert that transform.
 */
#include "platform/ui/CanvasLayout.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace dg {

namespace {

Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that don't meet give a zero size here, not a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void layOut(SceneObject& object, const LaidOutElement& parent, std::vector<LaidOutElement>& out) {
  if (!object.activeInHierarchy()) return;
  LaidOutElement e = parent;
  e.object = &object;
  if (const RectTransform* rt = object.getComponent<RectTransform>()) {
    const Rect r = rt->rectIn(parent.local);
    const Vec2 pivotAt{r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y};
    const Node& n = object.node();
    const Vec3 s = n.localScale();
    // Read right to left: scale, then turn about the pivot, then move the pivot to its place in
    // the parent.
    e.toCanvas = parent.toCanvas * UiTransform::translation(pivotAt) *
                 UiTransform::rotation(n.localEulerAngles().z) * UiTransform::scaling({s.x, s.y});
    // The pivot is the origin: a width of 200 with pivot.x 0.25 spans x from -50 to 150.
    e.local = {-r.width * rt->pivot.x, -r.height * rt->pivot.y, r.width, r.height};
  }
  out.push_back(e);
  if (const ScrollView* scroll = object.getComponent<ScrollView>();
      scroll && scroll->isActiveAndEnabled()) {
    // Only what lies below is clipped to the viewport, since the element was pushed with its
    // parent's clip. The bounds are read before the recursion adds children behind it.
    const Rect viewport = out.back().canvasBounds();
    e.clip = e.clipped ? intersect(e.clip, viewport) : viewport;
    e.clipped = true;
  }
  for (Node* child : object.node().children()) layOut(child->object(), e, out);
}

}  // namespace

bool LaidOutElement::contains(Vec2 canvasPoint) const {
  if (clipped && !clip.contains(canvasPoint)) return false;
  return local.contains(toCanvas.inverse().apply(canvasPoint));
}

Rect LaidOutElement::canvasBounds() const {
  const Vec2 corners[4] = {toCanvas.apply(local.min()), toCanvas.apply({local.xMax(), local.y}),
                           toCanvas.apply(local.max()), toCanvas.apply({local.x, local.yMax()})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::vector<LaidOutElement> CanvasLayout::of(const Canvas& canvas, Vec2 canvasSize) {
  std::vector<LaidOutElement> out;
  SceneObject& root = canvas.object();
  if (!root.activeInHierarchy()) return out;
  LaidOutElement top;
  top.object = &root;
  top.local = {0, 0, canvasSize.x, canvasSize.y};
  out.push_back(top);
  for (Node* child : root.node().children()) layOut(child->object(), top, out);
  return out;
}

}  // namespace dg
