/*
 * Fades a graphic's alpha over time: crossFadeAlpha() records the start, target and clock, and
 * advanceFade() moves along them.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Scene.h"
#include "platform/math/MathUtil.h"
#include "platform/ui/UiSystem.h"

namespace dg {

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // Ending here also stops a running fade and keeps a zero duration out of the division in
  // advanceFade().
  if (duration <= 0.0f) {
    fadeAlpha_ = alpha;
    fading_ = false;
    return;
  }
  fadeFrom_ = fadeAlpha_;
  fadeTo_ = alpha;
  fadeDuration_ = duration;
  fadeElapsed_ = 0.0f;
  fadeRealTime_ = ignoreTimeScale;
  fading_ = true;
  scene().system<UiSystem>().track(*this);
}

void Graphic::advanceFade(float scaledDt, float realDt) {
  if (!fading_) return;
  fadeElapsed_ += fadeRealTime_ ? realDt : scaledDt;
  const float t = math::clamp01(fadeElapsed_ / fadeDuration_);
  fadeAlpha_ = math::lerp(fadeFrom_, fadeTo_, t);
  if (t >= 1.0f) fading_ = false;
}

}  // namespace dg
