/*
 * Registers the listener with its scene's AudioSystem on enable and takes it out on disable.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"

namespace dg {

void AudioListener::onEnable() {
  scene().system<AudioSystem>().listeners().add(*this);
}
void AudioListener::onDisable() {
  scene().system<AudioSystem>().listeners().remove(*this);
}

}  // namespace dg
