/*
 * Disables the shared music source, then stops its playback; without a sound manager or source it
 * does nothing.
 */
#include "levelrun/podiumSound.h"

#include "frontend/SoundManager.h"
#include "platform/audio/AudioSource.h"

namespace dg {

void podiumSound::onEnable() {
  if (!SoundManager::instance || !SoundManager::instance->MusicSource) return;
  AudioSource& music = *SoundManager::instance->MusicSource;
  music.setEnabled(false);
  music.stop();
}

}  // namespace dg
