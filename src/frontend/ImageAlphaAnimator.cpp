/*
 * Each enabling restarts one coroutine that makes the overlay catch clicks, starts its fade and
 * lets clicks through after Fading_Time.
 */
#include "frontend/ImageAlphaAnimator.h"

#include "platform/ui/Image.h"

namespace dg {

void ImageAlphaAnimator::onEnable() {
  if (!Target_Image) return;
  stopRoutine(running_);
  running_ = startRoutine(fadeOut());
}

Routine ImageAlphaAnimator::fadeOut() {
  Target_Image->raycastTarget = true;
  // With the flag off nothing fades, yet clicks are still held for Fading_Time.
  if (AlphaToZero_Bool) {
    Target_Image->color = Color::black();
    Target_Image->crossFadeAlpha(0.0f, Fading_Time, false);
  }
  co_await waitSeconds(Fading_Time);
  Target_Image->raycastTarget = false;
}

}  // namespace dg
