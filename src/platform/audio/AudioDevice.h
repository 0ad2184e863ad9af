#pragma once
// The sound card, through SDL: stereo floats mixed on SDL's audio thread from the latest
// snapshot the game published. Publishing swaps one pointer under a lock the audio thread
// only tries (it never waits, and keeps the previous snapshot if the swap is in progress),
// so neither side holds a lock across its own work. With no sound card opening fails; set
// SDL_AUDIODRIVER=dummy to get a silent device that still runs in real time.

#include <memory>
#include <mutex>
#include <string>

#include "platform/audio/AudioMixer.h"

namespace dg {

class AudioDevice {
 public:
  static std::unique_ptr<AudioDevice> open(std::string& error);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  void publish(MixSnapshot snapshot);
  // Stops and restarts the device's playback (the window lost or regained focus).
  void setPaused(bool paused);
  int sampleRate() const { return sampleRate_; }

 private:
  explicit AudioDevice(int sampleRate) : sampleRate_(sampleRate), mixer_(sampleRate) {}
  static void fill(void* self, unsigned char* stream, int bytes);

  int sampleRate_;
  unsigned device_ = 0;
  AudioMixer mixer_;  // used on the audio thread only
  std::mutex exchange_;
  std::unique_ptr<MixSnapshot> pending_;
};

}  // namespace dg
