#pragma once
// Per-scene interface upkeep, every frame (in real time, so menus work while the game is
// paused): routes pointers, keys and controllers to the scene's canvases through its event
// system (at the application's screen size), moves scroll views on and advances the fades
// of graphics. Canvases and scroll views register themselves while enabled.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"
#include "platform/ui/EventSystem.h"

namespace dg {

class Canvas;
class Graphic;
class ScrollView;

class UiSystem : public SceneSystem {
 public:
  int order() const override { return 400; }
  void frameStep(float dt) override;
  void track(Graphic& g);

  void add(Canvas& c);
  void remove(Canvas& c);
  void add(ScrollView& s);
  void remove(ScrollView& s);
  const std::vector<Canvas*>& canvases() const { return canvases_; }

  EventSystem& events() { return events_; }

 private:
  void stepScrollViews(float realDt, Vec2 screen);

  std::vector<Ref<Graphic>> fading_;
  std::vector<Canvas*> canvases_;
  std::vector<ScrollView*> scrollViews_;
  EventSystem events_;
};

}  // namespace dg
