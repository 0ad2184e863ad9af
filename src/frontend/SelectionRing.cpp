/*
 * Follows the event system's selected button late in each frame, moving the ring only when the
 * choice changes and pulsing it while there is one.
 */
#include "frontend/SelectionRing.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace dg {

namespace {
constexpr float kPulsesPerSecond = 1.2f;
constexpr float kPulseScale = 0.025f;
}  // namespace

void SelectionRing::lateUpdate() {
  if (!Ring) return;
  Button* chosen = scene().system<UiSystem>().events().selected();
  // A button that takes no press counts as no choice, so the ring hides.
  if (chosen && !chosen->accepts()) chosen = nullptr;
  if (chosen != target_.get()) follow(chosen);
  if (!chosen) return;
  // Uses real time, so the pulse goes on while the game is paused. The scale swings between 0.975
  // and 1.025.
  const float phase = time().realtimeSinceStartup() * kPulsesPerSecond * 6.2831853f;
  Ring->node().setLocalScale(Vec3::one() * (1.0f + kPulseScale * std::sin(phase)));
}

void SelectionRing::follow(Button* button) {
  target_ = button;
  if (!button) {
    Ring->setActive(false);
    return;
  }
  Ring->node().setParent(&button->node(), false);
  RectTransform& rect = *Ring->getComponent<RectTransform>();
  // Negative margins push the ring 12 units out beyond each side of its new parent, which is why
  // the parent is set first.
  rect.stretch(-kMargin, -kMargin, -kMargin, -kMargin);
  Ring->setActive(true);
}

}  // namespace dg
