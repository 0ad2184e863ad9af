#pragma once
// The sound sources and shapers the music's instruments are made of, working one sample at a
// time at a given rate: band-limited sawtooth and square waves (their corners smoothed over
// one sample, so high notes do not fold back as harsh alias tones), a sine, noise, a
// four-stage loudness envelope and a resonant low-pass filter whose cutoff may move.

#include <cstdint>

namespace dg::music {

// Phase runs from 0 to 1 over one cycle; each call moves it on by hz / rate.
class Oscillator {
 public:
  Oscillator(float hz, int rate, float startPhase = 0.0f);
  void setFrequency(float hz);
  float sine();
  float saw();
  float square();
  float triangle();

 private:
  float advance();
  float phase_;
  float step_;
  int rate_;
};

// A repeatable noise sequence: the same seed gives the same sound on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  float next();  // in [-1, 1)

 private:
  uint32_t state_;
};

// Attack to full, decay to the sustain level, hold while the note is held, then release.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.2f;
  float sustain = 0.7f;
  float release = 0.2f;

  // Loudness at t seconds into a note held for `held` seconds.
  float at(float t, float held) const;
};

// A two-pole low-pass with resonance (0 none, toward 1 ringing) whose cutoff may change
// every sample.
class LowPass {
 public:
  explicit LowPass(int rate, float resonance = 0.0f)
      : rate_(rate), damping_(2.0f - 1.9f * resonance) {}
  float process(float x, float cutoffHz);

 private:
  int rate_;
  float damping_;
  float cutoff_ = -1.0f, coefficient_ = 0.0f;
  float low_ = 0.0f, band_ = 0.0f;
};

float midiToHz(float midi);

// sin(2 pi cycles) for any number of cycles, within 1e-5: a polynomial, several times
// quicker than the library's sine, which matters as every note calls it every sample.
inline float sineOfCycles(float cycles) {
  // Folded onto a quarter cycle either side of zero, where the odd Taylor terms up to the
  // ninth power are within 1e-5 of the sine.
  const float nearest = static_cast<float>(static_cast<int>(cycles + (cycles < 0 ? -0.5f : 0.5f)));
  float x = cycles - nearest;  // -0.5 .. 0.5
  if (x > 0.25f) x = 0.5f - x;
  if (x < -0.25f) x = -0.5f - x;
  constexpr float kTwoPi = 6.28318530717958647692f;
  const float a = kTwoPi * x;
  const float a2 = a * a;
  return a * (1.0f + a2 * (-1.0f / 6 + a2 * (1.0f / 120 + a2 * (-1.0f / 5040 + a2 / 362880))));
}

}  // namespace dg::music
