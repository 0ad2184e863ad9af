#pragma once
// Routes pointers, keys and controllers to the interface. Every frame it lays out the
// canvases, then:
//  - each pointer (the mouse's left button and every touch, independently, so throttle and
//    steering can be held together) that goes down is given to the topmost raycast-target
//    graphic under it (higher canvas sorting order first, then later-drawn elements), whose
//    object or nearest parent with a Button, Slider or InputField takes it. A button is
//    pressed and released with the pointer and clicks when released over it; a non-
//    interactable one ignores the press but still blocks what lies below. A slider follows
//    the pointer. Inside a scroll view, a press that moves further than the drag threshold
//    becomes a scroll (the button is released without a click). Pressing elsewhere ends the
//    edit of a focused text field.
//  - the mouse wheel scrolls the scroll view under the mouse.
//  - a focused text field takes the typed text, deletions, and return or escape to finish.
//  - with navigation on and no field focused, arrow keys, the d-pad, the left stick and tab
//    move a selection between interactable buttons (toward the nearest in that direction)
//    and "Submit" clicks the selected one. Using a pointer clears the selection.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/ui/CanvasLayout.h"

namespace dg {

class Button;
class Canvas;
class Graphic;
class Input;
class InputField;
class ScrollView;
class Slider;

class EventSystem {
 public:
  // Pixels a pointer must move inside a scroll view before the press becomes a scroll.
  static constexpr float kDragThreshold = 10.0f;

  bool navigation = true;

  // fields: the enabled text fields, each shown with its text (and the focused one's caret).
  void process(const std::vector<Canvas*>& canvases, const std::vector<InputField*>& fields,
               Input& input, Vec2 screen, float realDt, float realTime);

  // Lays out the canvases for the screen size. process() asks for the layout lazily, so a
  // frame without pointer or navigation input costs nothing here.
  void layOut(const std::vector<Canvas*>& canvases, Vec2 screen);
  // The topmost raycast-target graphic under a screen point, after layOut.
  Graphic* raycast(Vec2 screenPoint) const;

  Button* selected() const { return selected_.get(); }
  void select(Button* button);
  InputField* focusedField() const { return focused_.get(); }

 private:
  struct CanvasFrame {
    Canvas* canvas;
    Rect area;
    float scale;
    std::vector<LaidOutElement> layout;
  };
  struct Pointer {
    int id;
    Vec2 position, pressPosition;
    Ref<Button> button;
    Ref<Slider> slider;
    Ref<ScrollView> scroll;
    bool scrolling = false;
    float scale = 1.0f;
  };
  struct Hit {
    Graphic* graphic = nullptr;
    const CanvasFrame* frame = nullptr;
  };

  Hit hitAt(Vec2 screenPoint) const;
  const std::vector<CanvasFrame>& frames() const;
  void invalidate(const std::vector<Canvas*>& canvases, Vec2 screen);
  void processPointers(Input& input, float realDt);
  void pointerDown(int id, Vec2 position);
  void pointerMove(Pointer& p, Vec2 position, float realDt);
  void pointerUp(int id, Vec2 position, bool cancelled);
  void dragSlider(Slider& slider, Vec2 position) const;
  void processWheel(Input& input) const;
  void processTextEntry(const std::vector<InputField*>& fields, Input& input, float realTime);
  void processNavigation(Input& input);
  void moveSelection(Vec2 direction);
  std::vector<Button*> navigableButtons(std::vector<Vec2>* centres) const;
  Pointer* pointer(int id);

  mutable std::vector<CanvasFrame> frames_;   // topmost first
  std::vector<Ref<Canvas>> pendingCanvases_;  // what the next layout is made of
  Vec2 pendingScreen_;
  mutable bool stale_ = false;
  std::vector<Pointer> pointers_;
  Ref<Button> selected_;
  Ref<InputField> focused_;
  Vec2 lastStick_;
};

}  // namespace dg
