#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace dg {

void AudioSystem::frameStep(float) {
  const float real = Engine::current().time().unscaledDeltaTime();
  for (AudioSource* s : sources_) s->advance(real);
}

void AudioSystem::add(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
    sources_.push_back(&source);
  }
}

void AudioSystem::remove(AudioSource& source) { std::erase(sources_, &source); }

}  // namespace dg
