/*
 * Advances the registered effects in turn, all drawing from one seeded random source.
 */
#include "platform/fx/ParticleWorld.h"

#include <algorithm>

#include "platform/fx/ParticleEffect.h"

namespace dg {

void ParticleWorld::frameStep(float dt) {
  for (ParticleEffect* e : effects_.items()) e->simulate(dt, random_);
}

}  // namespace dg
