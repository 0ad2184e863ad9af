#include "platform/fx/ParticleWorld.h"

#include <algorithm>

#include "platform/fx/ParticleEffect.h"

namespace dg {

void ParticleWorld::frameStep(float dt) {
  for (ParticleEffect* e : effects_) e->simulate(dt, random_);
}

void ParticleWorld::add(ParticleEffect& effect) {
  if (std::find(effects_.begin(), effects_.end(), &effect) == effects_.end()) {
    effects_.push_back(&effect);
  }
}

void ParticleWorld::remove(ParticleEffect& effect) { std::erase(effects_, &effect); }

}  // namespace dg
