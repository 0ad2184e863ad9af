#include "platform/ui/UiSystem.h"

#include "platform/core/Engine.h"
#include "platform/ui/Graphic.h"

namespace dg {

void UiSystem::frameStep(float dt) {
  const float real = Engine::current().time().unscaledDeltaTime();
  for (auto& g : fading_) {
    if (g) g->advanceFade(dt, real);
  }
  std::erase_if(fading_, [](const Ref<Graphic>& g) { return !g; });
}

void UiSystem::track(Graphic& g) {
  for (auto& existing : fading_) {
    if (existing == &g) return;
  }
  fading_.emplace_back(g);
}

}  // namespace dg
