/*
 * Playback here is bookkeeping rather than sound output: a position in seconds, two flags and a
 * list of one-shot voices, all moved on by advance(). MixSnapshot reads that state to decide what
 * is heard. Enabling registers the source with the scene's AudioSystem, which calls advance();
 * disabling clears playback before unregistering.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"

namespace dg {

namespace {
uint64_t nextVoiceId() {
  static uint64_t counter = 0;
  return ++counter;
}
}  // namespace

void AudioSource::play() {
  playing_ = clip != nullptr;
  paused_ = false;
  position_ = 0.0f;
  // Counts even when the clip is null; a changed count gives the playback a new mixer key.
  ++playCount_;
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0.0f;
  oneShots_.clear();
}

void AudioSource::pause() {
  paused_ = playing_;
}

void AudioSource::unPause() {
  paused_ = false;
}

void AudioSource::playOneShot(AudioClipPtr oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  oneShots_.push_back({std::move(oneShot), volumeScale, 0.0f, nextVoiceId()});
}

void AudioSource::advance(float realSeconds) {
  // A negative pitch counts as zero, so playback holds its place instead of running backwards.
  const float step = realSeconds * std::max(0.0f, pitch);
  if (isPlaying()) {
    const float length = clip ? clip->length() : 0.0f;
    position_ += step;
    if (length <= 0.0f) {
      playing_ = false;
    } else if (position_ >= length) {
      if (loop) {
        // Keeps the overshoot, so loops do not drift: at 5.5 s into a 2 s clip, two whole lengths
        // come off and 1.5 s remains.
        position_ -= length * static_cast<float>(static_cast<int>(position_ / length));
      } else {
        playing_ = false;
        position_ = 0.0f;
      }
    }
  }
  for (Voice& v : oneShots_) v.position += step;
  std::erase_if(oneShots_, [](const Voice& v) { return v.position >= v.clip->length(); });
}

void AudioSource::onEnable() {
  joinSceneSystems();
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
  leaveSceneSystems();
}

void AudioSource::joinSceneSystems() {
  scene().system<AudioSystem>().sources().add(*this);
}
void AudioSource::leaveSceneSystems() {
  scene().system<AudioSystem>().sources().remove(*this);
}

}  // namespace dg
