#pragma once
// Small building blocks for making the game's sounds in code: oscillators, noise, filters,
// envelopes and mixing, on mono sample buffers at one sample rate. Mixing can wrap around
// the end of a buffer, which is how loops are made seamless: a note that rings past the end
// of a loop carries on at its start.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace dg {

enum class Wave { Sine, Triangle, Saw, Square };

class Synth {
 public:
  explicit Synth(int sampleRate = 22050, uint32_t seed = 7)
      : rate_(sampleRate), noiseState_(seed) {}

  int sampleRate() const { return rate_; }
  size_t frames(float seconds) const {
    return static_cast<size_t>(seconds * static_cast<float>(rate_) + 0.5f);
  }

  // A steady tone, or one gliding from one frequency to another.
  std::vector<float> tone(float hz, float seconds, Wave wave, float amplitude = 1.0f) const;
  std::vector<float> glide(float fromHz, float toHz, float seconds, Wave wave,
                           float amplitude = 1.0f) const;
  std::vector<float> noise(float seconds, float amplitude = 1.0f);

  // One-pole filters. On a loop the filter starts where it ends, so the loop stays seamless.
  static void lowPass(std::vector<float>& s, float cutoffHz, int rate, bool loop = false);
  static void highPass(std::vector<float>& s, float cutoffHz, int rate, bool loop = false);
  void lowPass(std::vector<float>& s, float cutoffHz, bool loop = false) const {
    lowPass(s, cutoffHz, rate_, loop);
  }
  void highPass(std::vector<float>& s, float cutoffHz, bool loop = false) const {
    highPass(s, cutoffHz, rate_, loop);
  }

  // Shapes the loudness: rises over attack seconds, then falls exponentially with the given
  // time constant (0 keeps it level), ending with a short fade so it does not click.
  void envelope(std::vector<float>& s, float attack, float decay) const;
  // Adds `part` times gain into `into` from the given frame, wrapping past the end if asked
  // (the buffer then grows only when not wrapping).
  static void mixInto(std::vector<float>& into, const std::vector<float>& part, size_t at,
                      float gain, bool wrap = false);
  // Blends the last `seconds` into the start so the buffer loops without a seam, then drops
  // that tail.
  void crossfadeLoop(std::vector<float>& s, float seconds) const;
  // Scales so the loudest sample reaches peak.
  static void normalise(std::vector<float>& s, float peak);

  AudioClipPtr clip(std::string name, std::vector<float> samples) const;

 private:
  float nextNoise();

  int rate_;
  uint32_t noiseState_;
};

}  // namespace dg
