/*
 * Oscillators keep a phase in cycles and hand out one sample per call, reading the wave at the
 * current phase before moving on. Noise and the filter also carry state from call to call, so each
 * voice needs its own oscillator and filter, called once per sample in order. The envelope is a
 * pure function of time and can be asked for any moment.
 */
#include "content/sound/music/Oscillators.h"

#include <algorithm>
#include <cmath>

#include "platform/math/MathUtil.h"

namespace dg::music {

namespace {

// The correction that rounds off a jump of the wave over the sample either side of it.
float polyBlep(float t, float dt) {
  // Just after the jump the result climbs from -1 to 0, and just before it from 0 to 1. A sawtooth
  // at phase 0 thus gives -1 - (-1) = 0, the middle of its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

Oscillator::Oscillator(float hz, int rate, float startPhase) : phase_(startPhase), rate_(rate) {
  setFrequency(hz);
}

void Oscillator::setFrequency(float hz) {
  step_ = std::clamp(hz / static_cast<float>(rate_), 0.0f, 0.5f);
}

float Oscillator::advance() {
  const float p = phase_;
  phase_ += step_;
  // One subtraction is enough, as the step is clamped to half a cycle.
  if (phase_ >= 1.0f) phase_ -= 1.0f;
  return p;
}

float Oscillator::sine() {
  return sineOfCycles(advance());
}

float Oscillator::saw() {
  const float p = advance();
  return 2.0f * p - 1.0f - polyBlep(p, step_);
}

float Oscillator::square() {
  const float p = advance();
  float v = p < 0.5f ? 1.0f : -1.0f;
  v += polyBlep(p, step_);
  // The wave also falls at half a cycle; shifting the phase by 0.5 puts that fall at the wrap,
  // where the correction works, and it is subtracted because the jump goes down.
  float half = p + 0.5f;
  if (half >= 1.0f) half -= 1.0f;
  return v - polyBlep(half, step_);
}

float Oscillator::triangle() {
  const float p = advance();
  return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
}

float Noise::next() {
  state_ = state_ * 1664525u + 1013904223u;
  // The top 24 bits fit a float exactly; over 2^23 they span 0 to just under 2.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float Adsr::at(float t, float held) const {
  auto level = [this](float s) {
    if (s < attack) return s / attack;
    const float d = s - attack;
    return d < decay ? 1.0f + (sustain - 1.0f) * d / decay : sustain;
  };
  if (t < held) return level(t);
  // Release fades from the level reached when the note was let go, even in mid-attack. With the
  // defaults and 0.105 s held that level is 0.85, and 0.1 s later it is 0.425. Stages of zero
  // length are skipped before their division.
  const float r = t - held;
  return r < release ? level(held) * (1.0f - r / release) : 0.0f;
}

float LowPass::process(float x, float cutoffHz) {
  // Chamberlin state-variable filter, run twice per sample so it stays stable up to a
  // quarter of the sample rate.
  if (cutoffHz != cutoff_) {
    cutoff_ = cutoffHz;
    const float hz = std::clamp(cutoffHz, 20.0f, 0.24f * static_cast<float>(rate_));
    // The rate is doubled here because the filter runs two passes per sample.
    coefficient_ = 2.0f * std::sin(math::kPi * hz / (2.0f * static_cast<float>(rate_)));
  }
  const float f = coefficient_;
  for (int pass = 0; pass < 2; ++pass) {
    low_ += f * band_;
    const float high = x - low_ - damping_ * band_;
    band_ += f * high;
  }
  return low_;
}

float midiToHz(float midi) {
  return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

}  // namespace dg::music
