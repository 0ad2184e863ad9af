#pragma once
// Keeps the riding screen's views in step with its riding panel, after every frame's updates:
// the mini-map and rear-view cameras draw only while the panel shows (the opening shows it at
// GO; the results and the pause panel hide it), each into the screen rectangle of its frame
// on the panel, so the views sit in their frames at every window size.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

namespace dg {

class Camera;
class Canvas;
class RectTransform;

class RidingScreen : public Behaviour {
 public:
  // A camera that draws into a framed part of the panel.
  struct FramedView {
    Ref<Camera> camera;
    Ref<RectTransform> frame;
  };
  // The width of a frame's outline, in canvas units: the view starts inside it.
  static constexpr float kFrameInset = 4.0f;

  Ref<SceneObject> ridingPanel;
  Ref<Canvas> canvas;
  FramedView miniMap;
  FramedView rearView;

  bool riding() const;
  // The part of the screen (0..1 from the lower-left corner) inside a frame, for a screen of
  // that many pixels.
  Rect viewportOf(const RectTransform& frame, Vec2 screen) const;

  void lateUpdate() override;

 private:
  void fit(const FramedView& view, bool shown, Vec2 screen) const;
};

}  // namespace dg
