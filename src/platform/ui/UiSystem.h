#pragma once
// Per-scene interface upkeep, every frame (in real time, so menus work while the game is
// paused): routes pointers, keys and controllers to the scene's canvases through its event
// system (at the application's screen size), moves scroll views on and advances the fades
// of graphics. Canvases, scroll views and text fields register themselves while enabled.

#include <vector>

#include "platform/core/ComponentList.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"
#include "platform/ui/EventSystem.h"

namespace dg {

class Canvas;
class Graphic;
class InputField;
class ScrollView;

class UiSystem : public SceneSystem {
 public:
  int order() const override { return 400; }
  void frameStep(float dt) override;
  void track(Graphic& g);

  ComponentList<Canvas>& canvases() { return canvases_; }
  const ComponentList<Canvas>& canvases() const { return canvases_; }
  ComponentList<ScrollView>& scrollViews() { return scrollViews_; }
  ComponentList<InputField>& inputFields() { return inputFields_; }

  EventSystem& events() { return events_; }

 private:
  void stepScrollViews(float realDt, Vec2 screen);

  std::vector<Ref<Graphic>> fading_;
  ComponentList<Canvas> canvases_;
  ComponentList<ScrollView> scrollViews_;
  ComponentList<InputField> inputFields_;
  EventSystem events_;
};

}  // namespace dg
