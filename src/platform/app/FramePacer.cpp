/*
 * Keeps a single due time, which frameStarted moves on and waitBeforeNextFrame only reads.
 */
#include "platform/app/FramePacer.h"

namespace dg {

double FramePacer::waitBeforeNextFrame(double now, int targetFrameRate) {
  if (targetFrameRate <= 0 || due_ < 0.0) return 0.0;
  return due_ > now ? due_ - now : 0.0;
}

void FramePacer::frameStarted(double now, int targetFrameRate) {
  if (targetFrameRate <= 0) {
    due_ = -1.0;
    return;
  }
  const double period = 1.0 / targetFrameRate;
  if (due_ < 0.0 || now - due_ > period) {
    due_ = now + period;
  } else {
    // At 50 frames a second, a frame due at 1.000 but started at 1.005 still leaves the next due
    // at 1.020.
    due_ += period;
  }
}

}  // namespace dg
