/*
 * Generates and shapes mono sample buffers for the sound recipes. Oscillators and noise return new
 * buffers, while filters, envelope, mixing, crossfade and normalising change a buffer in place, so
 * the caller's order of calls decides the result. The only state carried between calls is the
 * noise generator's; each filter call starts its own state afresh.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/math/MathUtil.h"

namespace dg {

namespace {

// Only the fraction of the phase counts, so it may grow without limit. Sine starts at 0, but
// triangle and saw start at -1 and square at 1.
float waveAt(Wave wave, double phase) {  // phase in whole cycles
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(p * 2.0 * math::kPi));
    case Wave::Triangle:
      return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Saw:
      return static_cast<float>(2.0 * p - 1.0);
    case Wave::Square:
      return p < 0.5 ? 1.0f : -1.0f;
  }
  return 0.0f;
}

}  // namespace

std::vector<float> Synth::tone(float hz, float seconds, Wave wave, float amplitude) const {
  return glide(hz, hz, seconds, wave, amplitude);
}

std::vector<float> Synth::glide(float fromHz, float toHz, float seconds, Wave wave,
                                float amplitude) const {
  std::vector<float> out(frames(seconds));
  double phase = 0.0;
  // Phase is summed step by step from the current frequency, so a glide bends the pitch without
  // jumps in the wave. The last sample has t = 1, and a single-sample buffer takes t = 0 to avoid
  // dividing by zero.
  for (size_t i = 0; i < out.size(); ++i) {
    const double t =
        out.size() > 1 ? static_cast<double>(i) / static_cast<double>(out.size() - 1) : 0.0;
    out[i] = amplitude * waveAt(wave, phase);
    phase += (fromHz + (toHz - fromHz) * t) / rate_;
  }
  return out;
}

float Synth::nextNoise() {
  noiseState_ =
      noiseState_ * 1664525u + 1013904223u;  // a fixed sequence: sounds are the same every run
  // Keeps the upper 24 bits, which a float holds exactly, and maps them to -1 up to but not
  // including 1.
  return static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

std::vector<float> Synth::noise(float seconds, float amplitude) {
  std::vector<float> out(frames(seconds));
  for (float& s : out) s = amplitude * nextNoise();
  return out;
}

void Synth::lowPass(std::vector<float>& s, float cutoffHz, int rate, bool loop) {
  const float k = 1.0f - std::exp(-2.0f * math::kPi * cutoffHz / static_cast<float>(rate));
  float y = 0.0f;
  if (loop) {
    // This pass writes nothing; it only brings y to its value at the loop's end.
    for (float x : s) y += k * (x - y);  // settle on the loop's own end first
  }
  for (float& x : s) x = y += k * (x - y);
}

void Synth::highPass(std::vector<float>& s, float cutoffHz, int rate, bool loop) {
  // Filters a copy, since the original is still needed to subtract the low part from.
  std::vector<float> low = s;
  lowPass(low, cutoffHz, rate, loop);
  for (size_t i = 0; i < s.size(); ++i) s[i] -= low[i];
}

void Synth::envelope(std::vector<float>& s, float attack, float decay) const {
  const float fade = 0.005f * static_cast<float>(rate_);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate_);
    float g = attack > 0 && t < attack ? t / attack : 1.0f;
    // Decay counts from the end of the attack: with a decay of 0.25 s, the gain is about 37% a
    // quarter second after the peak.
    if (decay > 0) g *= std::exp(-std::max(0.0f, t - attack) / decay);
    g *= std::min(1.0f, static_cast<float>(s.size() - i) / fade);
    s[i] *= g;
  }
}

void Synth::mixInto(std::vector<float>& into, const std::vector<float>& part, size_t at, float gain,
                    bool wrap) {
  if (!wrap && into.size() < at + part.size()) into.resize(at + part.size(), 0.0f);
  // Guards the modulo below against a zero size. When wrapping, a 20-sample part at 90 in a
  // 100-sample buffer fills 90 to 99, then 0 to 9.
  if (into.empty()) return;
  for (size_t i = 0; i < part.size(); ++i) into[(at + i) % into.size()] += part[i] * gain;
}

void Synth::crossfadeLoop(std::vector<float>& s, float seconds) const {
  // Capped at half the buffer so that the head and tail never overlap.
  const size_t n = std::min(frames(seconds), s.size() / 2);
  const size_t tail = s.size() - n;
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    // At i = 0 this takes the tail's first sample, which originally followed the sample that
    // becomes the last, so the wrap is continuous.
    s[i] = s[i] * t + s[tail + i] * (1.0f - t);
  }
  s.resize(tail);
}

void Synth::normalise(std::vector<float>& s, float peak) {
  float top = 0.0f;
  for (float x : s) top = std::max(top, std::fabs(x));
  // Silence stays as it is, as there is no peak to divide by.
  if (top <= 0.0f) return;
  for (float& x : s) x *= peak / top;
}

AudioClipPtr Synth::clip(std::string name, std::vector<float> samples) const {
  auto c = std::make_shared<AudioClip>();
  c->name = std::move(name);
  c->sampleRate = rate_;
  c->channels = 1;
  c->samples = std::move(samples);
  return c;
}

}  // namespace dg
