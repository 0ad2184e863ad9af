/*
 * Adds up frame time over one unbroken spell of emission; a frame without emission zeroes it, so a
 * replayed effect gets a full burst.
 */
#include "content/freeride/PickupSparkle.h"

#include "platform/core/Time.h"
#include "platform/fx/ParticleEffect.h"

namespace dg {

void PickupSparkle::update() {
  ParticleEffect* effect = object().getComponent<ParticleEffect>();
  if (!effect || !effect->isEmitting()) {
    emitting_ = 0.0f;
    return;
  }
  emitting_ += time().deltaTime();
  if (emitting_ >= kBurst) effect->stop();
}

}  // namespace dg
