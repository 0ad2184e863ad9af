/*
 * Steps the registered sources of one scene by unscaled time, ignoring the frame's own delta. A
 * source held by the pause is simply not advanced, which is why it resumes where it was.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace dg {

void AudioSystem::frameStep(float) {
  const float real = Engine::current().time().unscaledDeltaTime();
  for (AudioSource* s : sources_.items()) {
    if (sounds(*s)) s->advance(real);
  }
}

bool AudioSystem::sounds(const AudioSource& source) const {
  return !paused_ || source.ignoreListenerPause;
}

void AudioSystem::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace dg
