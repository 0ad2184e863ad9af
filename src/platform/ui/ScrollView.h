#pragma once
// A scrolling area: its own rectangle is the viewport (what lies outside it is clipped) and
// its content rectangle is moved by dragging, by the mouse wheel, or in code through the
// content's anchored position. The content is kept within the viewport (its edges never
// come inside the viewport's when it is larger; it rests at the start when smaller). After
// a drag it glides on and slows down in real time, so it works while the game is paused.
// Horizontal by default, as the level lists scroll.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace dg {

class RectTransform;

class ScrollView : public Component {
 public:
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = false;
  bool inertia = true;
  // Fraction of the glide speed left after one second.
  float decelerationRate = 0.135f;
  // Canvas units moved per notch of the mouse wheel.
  float scrollSensitivity = 60.0f;
  Event<Vec2> onValueChanged;

  bool dragging() const { return dragging_; }
  Vec2 velocity() const { return velocity_; }

  // Pointer actions, in canvas units (the event system calls these; tests may too).
  void beginDrag();
  void drag(Vec2 delta, float realDt);
  void endDrag();
  void scrollWheel(float notches);
  void stopMovement() { velocity_ = {}; }

  // Glides and keeps the content inside the viewport; the interface system calls it every
  // frame with the canvas size it was laid out for.
  void step(float realDt, Vec2 canvasSize);

  void onEnable() override;
  void onDisable() override;

 private:
  void move(Vec2 delta);
  Vec2 axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

  bool dragging_ = false;
  Vec2 velocity_;
};

}  // namespace dg
