#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace dg {

void AudioSystem::frameStep(float) {
  const float real = Engine::current().time().unscaledDeltaTime();
  for (AudioSource* s : sources_.items()) s->advance(real);
}

void AudioSystem::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace dg
