/*
 * Plays an entrance in two parts: onEnable displaces or shrinks the target at once, then a routine
 * calls step until Anim_speed has passed 1.
 */
#include "frontend/UIAnimatorScript.h"

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace dg {

namespace {

Vec3 positionOf(const RectTransform& rect) {
  return {rect.anchoredPosition.x, rect.anchoredPosition.y, 0.0f};
}

}  // namespace

void UIAnimatorScript::onEnable() {
  if (!Target) return;
  // Must be read before the jump below, or the off-screen spot would become the resting place.
  Stand_Pos = positionOf(*Target);
  if (Move_Bool) {
    Target->anchoredPosition = {static_cast<float>(Hor_Dir) * kOffScreen,
                                static_cast<float>(Ver_Dir) * kOffScreen};
  }
  if (Scale_Bool) Target->node().setLocalScale(Vec3::zero());
  stopRoutine(running_);
  running_ = startRoutine(entrance());
}

Routine UIAnimatorScript::entrance() {
  for (;;) {
    co_await (Real_Time ? waitRealSeconds(kStepSeconds) : waitSeconds(kStepSeconds));
    step();
    // It stops once past the end; the last step has placed it (no snap after).
    if (Anim_speed > 1.0f) {
      Anim_speed = 0.0f;
      co_return;
    }
  }
}

void UIAnimatorScript::step() {
  // Adds one frame's time per step, not kStepSeconds: at 60 frames a second about 0.017, so some
  // 60 steps, or 6 s, to pass 1.
  Anim_speed += Real_Time ? time().unscaledDeltaTime() : time().deltaTime();
  if (Move_Bool) {
    // Starts from the current place, so each step covers a growing share of what is left.
    const Vec3 at = lerp(positionOf(*Target), Stand_Pos, Anim_speed);
    Target->anchoredPosition = {at.x, at.y};
  }
  if (Scale_Bool)
    Target->node().setLocalScale(lerp(Target->node().localScale(), Vec3::one(), Anim_speed));
}

}  // namespace dg
