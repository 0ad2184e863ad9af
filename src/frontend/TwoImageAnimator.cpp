/*
 * Swaps two objects' active states in an endless routine that onDisable stops.
 */
#include "frontend/TwoImageAnimator.h"

namespace dg {

void TwoImageAnimator::onEnable() {
  stopRoutine(running_);
  running_ = startRoutine(blink());
}

void TwoImageAnimator::onDisable() {
  stopRoutine(running_);
}

Routine TwoImageAnimator::blink() {
  for (;;) {
    // Waiting first leaves both pictures as they were for 0.1 s after enabling.
    co_await waitSeconds(kBlinkSeconds);
    Image2_OBJ->setActive(false);
    Image1_OBJ->setActive(true);
    co_await waitSeconds(kBlinkSeconds);
    Image1_OBJ->setActive(false);
    Image2_OBJ->setActive(true);
  }
}

}  // namespace dg
