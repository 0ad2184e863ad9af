/*
 * Turns a frame's input into calls on buttons, sliders, scroll views and text fields. process()
 * marks the layout stale, and the first step that asks frames() rebuilds it; later steps of that
 * frame share the result. A press records in a Pointer the controls it took, and later moves and
 * the release act on those controls wherever the pointer then is. Pointers run before text entry
 * and navigation, so a newly focused field gets the same frame's typing and stops arrow keys from
 * moving the selection.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace dg {

namespace {

// The component of type T on the object or its nearest parent that has one, stopping at
// the first object that takes presses (so a button inside a slider belongs to the button).
template <class T>
T* nearestHandler(SceneObject* o) {
  for (; o; o = o->parentObject()) {
    // T is looked for before the stop test, so an object that is itself a Button is found when T
    // is Button.
    if (T* t = o->getComponent<T>()) return t;
    if (o->getComponent<Button>() || o->getComponent<Slider>() || o->getComponent<InputField>())
      return nullptr;
  }
  return nullptr;
}

ScrollView* enclosingScrollView(SceneObject* o) {
  for (; o; o = o->parentObject()) {
    if (ScrollView* s = o->getComponent<ScrollView>(); s && s->isActiveAndEnabled()) return s;
  }
  return nullptr;
}

bool takesPointers(const Graphic* g) {
  return g && g->raycastTarget && g->isActiveAndEnabled();
}

}  // namespace

void EventSystem::layOut(const std::vector<Canvas*>& canvases, Vec2 screen) {
  invalidate(canvases, screen);
  frames();
}

void EventSystem::invalidate(const std::vector<Canvas*>& canvases, Vec2 screen) {
  pendingCanvases_.assign(canvases.begin(), canvases.end());
  pendingScreen_ = screen;
  stale_ = true;
}

const std::vector<EventSystem::CanvasFrame>& EventSystem::frames() const {
  if (!stale_) return frames_;
  stale_ = false;
  frames_.clear();
  const Vec2 screen = pendingScreen_;
  for (const Ref<Canvas>& ref : pendingCanvases_) {
    Canvas* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    const Rect area = c->screenArea(screen);
    const Vec2 size{area.width, area.height};
    frames_.push_back({c, area, c->scaleFactor(size), CanvasLayout::of(*c, c->size(size))});
  }
  // Later canvases of equal order are drawn later, so they are on top.
  std::stable_sort(frames_.begin(), frames_.end(), [](const CanvasFrame& a, const CanvasFrame& b) {
    return a.canvas->sortingOrder < b.canvas->sortingOrder;
  });
  // Canvases A, B, C with orders 0, 1, 0 sort to A, C, B and reverse to B, C, A, topmost first.
  std::reverse(frames_.begin(), frames_.end());
  return frames_;
}

EventSystem::Hit EventSystem::hitAt(Vec2 screenPoint) const {
  for (const CanvasFrame& f : frames()) {
    if (!f.area.contains(screenPoint)) continue;
    // Screen pixels to canvas units: 300 pixels from the area's corner at scale 2 is 150 units.
    const Vec2 p = (screenPoint - f.area.min()) / f.scale;
    // Backwards through draw order, so the element drawn last is asked first. One without a
    // willing graphic lets the point through to those below.
    for (auto e = f.layout.rbegin(); e != f.layout.rend(); ++e) {
      if (!e->contains(p)) continue;
      for (Graphic* g : e->object->getComponents<Graphic>()) {
        if (takesPointers(g)) return {g, &f};
      }
    }
  }
  return {};
}

Graphic* EventSystem::raycast(Vec2 screenPoint) const {
  return hitAt(screenPoint).graphic;
}

void EventSystem::select(Button* button) {
  if (Button* old = selected_.get()) old->setSelected(false);
  selected_ = button;
  if (button) button->setSelected(true);
}

EventSystem::Pointer* EventSystem::pointer(int id) {
  for (Pointer& p : pointers_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

void EventSystem::process(const std::vector<Canvas*>& canvases,
                          const std::vector<InputField*>& fields, Input& input, Vec2 screen,
                          float realDt, float realTime) {
  invalidate(canvases, screen);
  processPointers(input, realDt);
  processWheel(input);
  processTextEntry(fields, input, realTime);
  processNavigation(input);
}

void EventSystem::processPointers(Input& input, float realDt) {
  constexpr int kMouse = -1;
  const Vec2 mouse = input.mousePosition();
  if (input.getMouseButtonDown(0)) pointerDown(kMouse, mouse);
  if (Pointer* p = pointer(kMouse); p && input.getMouseButton(0)) pointerMove(*p, mouse, realDt);
  if (input.getMouseButtonUp(0)) pointerUp(kMouse, mouse, false);
  for (const Touch& t : input.touches()) {
    Pointer* p = pointer(t.fingerId);
    // A tap that began and ended within one frame arrives as ended only.
    if (t.phase == TouchPhase::Began || (!p && t.phase == TouchPhase::Ended)) {
      pointerDown(t.fingerId, t.position);
      // pointerDown() changes pointers_, so an address taken earlier may no longer hold.
      p = pointer(t.fingerId);
    }
    if (!p) continue;
    if (t.phase == TouchPhase::Moved) pointerMove(*p, t.position, realDt);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      pointerUp(t.fingerId, t.position, t.phase == TouchPhase::Canceled);
    }
  }
  // Fingers the input no longer knows (focus lost) let go without clicking.
  std::vector<int> gone;
  for (const Pointer& p : pointers_) {
    const bool known = p.id == kMouse
                           ? input.getMouseButton(0) || input.getMouseButtonUp(0)
                           : std::any_of(input.touches().begin(), input.touches().end(),
                                         [&](const Touch& t) { return t.fingerId == p.id; });
    if (!known) gone.push_back(p.id);
  }
  // Ids are gathered first because pointerUp() erases from pointers_. The empty position is not
  // read, since a cancelled release makes no hit test.
  for (int id : gone) pointerUp(id, {}, true);
}

void EventSystem::pointerDown(int id, Vec2 position) {
  if (pointer(id)) pointerUp(id, position, true);
  select(nullptr);
  const Hit hit = hitAt(position);
  SceneObject* target = hit.graphic ? &hit.graphic->object() : nullptr;
  InputField* field = target ? nearestHandler<InputField>(target) : nullptr;
  if (InputField* focused = focused_.get(); focused && focused != field) {
    focused->endEdit();
    focused_ = nullptr;
  }
  Pointer p{id, position, position, {}, {}, {}, false, hit.frame ? hit.frame->scale : 1.0f};
  if (target) {
    // A button another pointer holds is not taken again, so one pointer's release can't end the
    // other's press.
    if (Button* b = nearestHandler<Button>(target); b && b->accepts() && !b->held()) {
      b->press();
      p.button = b;
    }
    if (Slider* s = nearestHandler<Slider>(target);
        s && s->interactable && s->isActiveAndEnabled()) {
      p.slider = s;
      dragSlider(*s, position);
    }
    if (field) {
      field->focus();
      if (field->focused()) focused_ = field;
    }
    // A press that took a slider never scrolls, or the same movement would drive both.
    if (!p.slider) p.scroll = enclosingScrollView(target);
  }
  // Stored even when nothing was hit. Without the entry, processPointers() would take the finger's
  // Ended for a one-frame tap and press whatever is under it by then.
  pointers_.push_back(p);
}

void EventSystem::pointerMove(Pointer& p, Vec2 position, float realDt) {
  if (Slider* s = p.slider.get()) {
    dragSlider(*s, position);
  } else if (ScrollView* scroll = p.scroll.get()) {
    // Measured from the press, so slow drags add up. Moving by (6, 8) is exactly 10 pixels and
    // still a press; (6, 9) starts the scroll.
    if (!p.scrolling && (position - p.pressPosition).magnitude() > kDragThreshold) {
      p.scrolling = true;
      if (Button* b = p.button.get()) b->release(false);
      // Forgotten here so that pointerUp() can't click it when the finger lifts over it.
      p.button = nullptr;
      scroll->beginDrag();
    }
    // Only the step since the last position is passed on, in canvas units: the frame that crosses
    // the threshold does not replay the distance before it.
    if (p.scrolling) scroll->drag((position - p.position) / p.scale, realDt);
  }
  p.position = position;
}

void EventSystem::pointerUp(int id, Vec2 position, bool cancelled) {
  Pointer* p = pointer(id);
  if (!p) return;
  if (Button* b = p->button.get()) {
    const Hit hit = cancelled ? Hit{} : hitAt(position);
    // The click needs the release to lead to the same button: a child graphic of it counts,
    // another control's graphic covering it does not.
    const bool over = hit.graphic && nearestHandler<Button>(&hit.graphic->object()) == b;
    b->release(over);
  }
  if (ScrollView* s = p->scroll.get(); s && p->scrolling) s->endDrag();
  std::erase_if(pointers_, [id](const Pointer& q) { return q.id == id; });
}

void EventSystem::dragSlider(Slider& slider, Vec2 position) const {
  for (const CanvasFrame& f : frames()) {
    for (const LaidOutElement& e : f.layout) {
      if (e.object != &slider.object() || e.local.width <= 0) continue;
      // Going through the inverse makes the drag follow the slider's own x axis even when it is
      // rotated. With e.local.x at -50 and width 200, a point at 0 gives 50 / 200 = 0.25.
      const Vec2 local = e.toCanvas.inverse().apply((position - f.area.min()) / f.scale);
      slider.setNormalizedValue(math::clamp01((local.x - e.local.x) / e.local.width));
      return;
    }
  }
}

void EventSystem::processWheel(Input& input) const {
  if (input.mouseScroll() == 0.0f) return;
  const Hit hit = hitAt(input.mousePosition());
  if (!hit.graphic) return;
  if (ScrollView* s = enclosingScrollView(&hit.graphic->object()))
    s->scrollWheel(input.mouseScroll());
}

void EventSystem::processTextEntry(const std::vector<InputField*>& fields, Input& input,
                                   float realTime) {
  InputField* field = focused_.get();
  if (field && !field->focused()) field = nullptr, focused_ = nullptr;
  if (field) {
    if (!input.typedText().empty()) field->typeText(input.typedText());
    for (int i = 0; i < input.backspaces(); ++i) field->backspace();
    if (input.getKeyDown(Key::Return) || input.getKeyDown(Key::Escape)) {
      field->endEdit();
      focused_ = nullptr;
    }
  }
  // Read after the edits, so a field finished this frame withdraws the request at once.
  input.setTextInputWanted(focused_.get() != nullptr);
  // Show every field's text, with a blinking caret in the focused one.
  for (const InputField* shown : fields) {
    // On for the first half of each second: 3.2 leaves 0.2 and shows it, 3.7 leaves 0.7 and hides
    // it.
    const bool caret = shown->focused() && std::fmod(realTime, 1.0f) < 0.5f;
    if (Text* t = shown->textComponent.get()) t->text = shown->text() + (caret ? "|" : "");
    if (Text* hint = shown->placeholder.get())
      hint->setEnabled(shown->text().empty() && !shown->focused());
  }
}

void EventSystem::processNavigation(Input& input) {
  // Done before the early return, so a button that stops accepting loses the selection even with
  // navigation off.
  if (Button* b = selected_.get(); b && !b->accepts()) select(nullptr);
  if (!navigation || focused_) return;
  Vec2 direction;
  if (input.getKeyDown(Key::UpArrow) || input.getGamepadButtonDown(GamepadButton::DPadUp))
    direction = {0, 1};
  if (input.getKeyDown(Key::DownArrow) || input.getGamepadButtonDown(GamepadButton::DPadDown))
    direction = {0, -1};
  if (input.getKeyDown(Key::LeftArrow) || input.getGamepadButtonDown(GamepadButton::DPadLeft))
    direction = {-1, 0};
  if (input.getKeyDown(Key::RightArrow) || input.getGamepadButtonDown(GamepadButton::DPadRight))
    direction = {1, 0};
  // The stick moves once each time it is pushed past half way.
  const Vec2 stick{input.getGamepadAxis(GamepadAxis::LeftX),
                   -input.getGamepadAxis(GamepadAxis::LeftY)};
  // From 0.3 to 0.6 counts as a push, 0.6 to 0.9 does not; the stick must come back to 0.5 or less
  // before it moves again.
  const auto pushed = [](float now, float before) {
    return std::fabs(now) > 0.5f && std::fabs(before) <= 0.5f;
  };
  if (pushed(stick.x, lastStick_.x)) direction = {math::sign(stick.x), 0};
  if (pushed(stick.y, lastStick_.y)) direction = {0, math::sign(stick.y)};
  lastStick_ = stick;
  if (input.getKeyDown(Key::Tab)) {
    const bool back = input.getKey(Key::LeftShift) || input.getKey(Key::RightShift);
    const std::vector<Button*> order = navigableButtons(nullptr);
    if (!order.empty()) {
      auto it = std::find(order.begin(), order.end(), selected_.get());
      const long n = static_cast<long>(order.size());
      // Adding n - 1 steps back without going negative: with 4 buttons, back from 0 is 3 and
      // forward from 3 is 0. With nothing selected, tab starts at the first and shift-tab at the
      // last.
      const long at =
          it == order.end() ? (back ? n - 1 : 0) : ((it - order.begin()) + (back ? n - 1 : 1)) % n;
      select(order[static_cast<size_t>(at)]);
    }
  }
  if (direction.x != 0 || direction.y != 0) moveSelection(direction);
  // Comes after the moves, so a press in the same frame clicks the newly selected button.
  if (Button* b = selected_.get(); b && input.getButtonDown("Submit")) b->click();
}

// Interactable buttons of the topmost canvas that has any, in draw order, with their centres
// in screen pixels.
std::vector<Button*> EventSystem::navigableButtons(std::vector<Vec2>* centres) const {
  std::vector<Button*> found;
  for (const CanvasFrame& f : frames()) {
    for (const LaidOutElement& e : f.layout) {
      Button* b = e.object->getComponent<Button>();
      if (!b || !b->accepts()) continue;
      found.push_back(b);
      if (centres) centres->push_back(f.area.min() + e.canvasBounds().center() * f.scale);
    }
    if (!found.empty()) break;
  }
  return found;
}

void EventSystem::moveSelection(Vec2 direction) {
  std::vector<Vec2> centres;
  const std::vector<Button*> buttons = navigableButtons(&centres);
  if (buttons.empty()) return;
  auto current = std::find(buttons.begin(), buttons.end(), selected_.get());
  if (current == buttons.end()) {
    select(buttons.front());
    return;
  }
  const Vec2 from = centres[static_cast<size_t>(current - buttons.begin())];
  Button* best = nullptr;
  float bestScore = 1e30f;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const Vec2 d = centres[i] - from;
    const float along = d.x * direction.x + d.y * direction.y;
    // Drops the current button itself, at 0, and those behind or level with it.
    if (along <= 1.0f) continue;
    const float across = std::fabs(d.x * direction.y - d.y * direction.x);
    // Pressing right, a button at (100, 0) scores 100 and beats a nearer one at (60, 30), which
    // scores 60 + 30 * 2 = 120.
    const float score = along + across * 2.0f;  // prefer buttons straight ahead
    if (score < bestScore) bestScore = score, best = buttons[i];
  }
  if (best) select(best);
}

}  // namespace dg
