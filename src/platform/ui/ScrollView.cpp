#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace dg {

namespace {
// How far the content must move (in one axis) so its edges do not leave the viewport's. A
// small content rests at the start: the left edge, or the top one for vertical lists.
float correction(float contentLo, float contentSize, float viewLo, float viewSize, bool fromTop) {
  if (contentSize <= viewSize) {
    return fromTop ? viewLo + viewSize - contentLo - contentSize : viewLo - contentLo;
  }
  if (contentLo > viewLo) return viewLo - contentLo;
  if (contentLo + contentSize < viewLo + viewSize)
    return viewLo + viewSize - contentLo - contentSize;
  return 0.0f;
}
}  // namespace

void ScrollView::beginDrag() {
  dragging_ = true;
  velocity_ = {};
}

void ScrollView::drag(Vec2 delta, float realDt) {
  if (!dragging_) return;
  const Vec2 moved = scale(delta, axes());
  move(moved);
  if (realDt > 0.0f)
    velocity_ = lerpUnclamped(velocity_, moved / realDt, std::min(1.0f, realDt * 10.0f));
}

void ScrollView::endDrag() {
  dragging_ = false;
  if (!inertia) velocity_ = {};
}

void ScrollView::scrollWheel(float notches) {
  // Turning the wheel toward the player (negative) moves on through the list: a row's
  // content goes left, a column's goes up.
  const Vec2 step =
      horizontal ? Vec2{notches * scrollSensitivity, 0} : Vec2{0, -notches * scrollSensitivity};
  move(scale(step, axes()));
}

void ScrollView::move(Vec2 delta) {
  if (!content || (delta.x == 0 && delta.y == 0)) return;
  content->anchoredPosition += delta;
  onValueChanged.invoke(content->anchoredPosition);
}

void ScrollView::step(float realDt, Vec2 canvasSize) {
  if (!content) return;
  if (!dragging_ && inertia && realDt > 0.0f) {
    velocity_ = velocity_ * std::pow(decelerationRate, realDt);
    if (velocity_.magnitude() < 1.0f) velocity_ = {};
    move(velocity_ * realDt);
  }
  const RectTransform* viewport = getComponent<RectTransform>();
  if (!viewport) return;
  const Rect view = viewport->canvasRect(canvasSize);
  const Rect inner = content->canvasRect(canvasSize);
  const Vec2 fix{horizontal ? correction(inner.x, inner.width, view.x, view.width, false) : 0.0f,
                 vertical ? correction(inner.y, inner.height, view.y, view.height, true) : 0.0f};
  if (fix.x != 0.0f) velocity_.x = 0.0f;
  if (fix.y != 0.0f) velocity_.y = 0.0f;
  move(fix);
}

void ScrollView::onEnable() {
  scene().system<UiSystem>().scrollViews().add(*this);
}

void ScrollView::onDisable() {
  dragging_ = false;
  velocity_ = {};
  scene().system<UiSystem>().scrollViews().remove(*this);
}

}  // namespace dg
