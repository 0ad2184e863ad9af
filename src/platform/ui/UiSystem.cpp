/*
 * Runs a scene's interface step in a fixed order: input events, then scroll views, then fades.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"

namespace dg {

void UiSystem::frameStep(float dt) {
  Engine& engine = Engine::current();
  const float real = engine.time().unscaledDeltaTime();
  const Application& app = engine.application();
  const Vec2 screen{static_cast<float>(app.screenWidth()), static_cast<float>(app.screenHeight())};
  events_.process(canvases_.items(), inputFields_.items(), engine.input(), screen, real,
                  engine.time().realtimeSinceStartup());
  stepScrollViews(real, screen);
  for (auto& g : fading_) {
    // Emptied references are passed over here and erased after the loop.
    if (g) g->advanceFade(dt, real);
  }
  std::erase_if(fading_, [](const Ref<Graphic>& g) { return !g; });
}

void UiSystem::stepScrollViews(float realDt, Vec2 screen) {
  // Held in a local vector, so the loop does not run over a registry that a step might change.
  const std::vector<ScrollView*> views = scrollViews_.items();
  for (ScrollView* s : views) {
    const Canvas* canvas = s->getComponentInParent<Canvas>();
    if (!canvas) continue;
    const Rect area = canvas->screenArea(screen);
    s->step(realDt, canvas->size({area.width, area.height}));
  }
}

void UiSystem::track(Graphic& g) {
  for (auto& existing : fading_) {
    // A second entry would advance the same fade twice in a frame.
    if (existing == &g) return;
  }
  fading_.emplace_back(g);
}

}  // namespace dg
