#include "content/sound/FormantVoice.h"

#include <cmath>

#include "platform/math/MathUtil.h"

namespace dg {

namespace {

// Bandwidths of the three formants, Hz: a man's voice in a small room.
constexpr float kBandwidths[3] = {90.0f, 110.0f, 170.0f};
// Share of a glottal cycle during which the folds are open.
constexpr float kOpenShare = 0.6f;

// A two-pole resonator with unit gain at 0 Hz, retuned every sample as the formant moves.
class Resonator {
 public:
  float run(float x, float hz, float bandwidth, float rate) {
    const float t = 1.0f / rate;
    const float c = -std::exp(-2.0f * math::kPi * bandwidth * t);
    const float b =
        2.0f * std::exp(-math::kPi * bandwidth * t) * std::cos(2.0f * math::kPi * hz * t);
    const float y = (1.0f - b - c) * x + b * y1_ + c * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float y1_ = 0.0f, y2_ = 0.0f;
};

FormantVoice::Target between(const FormantVoice::Target& a, const FormantVoice::Target& b,
                             float t) {
  const float span = b.time - a.time;
  const float k = span > 0.0f ? (t - a.time) / span : 1.0f;
  auto mix = [k](float x, float y) { return x + (y - x) * k; };
  return {t,
          mix(a.f1, b.f1),
          mix(a.f2, b.f2),
          mix(a.f3, b.f3),
          mix(a.pitch, b.pitch),
          mix(a.voice, b.voice),
          mix(a.breath, b.breath),
          mix(a.hiss, b.hiss),
          mix(a.hissCutoff, b.hissCutoff)};
}

// The rate of air flow through the folds over one cycle, falling sharply at closure: its
// change is the voice's source.
float glottalFlow(float phase) {
  if (phase >= kOpenShare) return 0.0f;
  const float s = std::sin(math::kPi * phase / kOpenShare);
  return s * s;
}

}  // namespace

float FormantVoice::nextNoise() {
  noise_ = noise_ * 1664525u + 1013904223u;
  return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

std::vector<float> FormantVoice::speak(const std::vector<Target>& word) {
  if (word.size() < 2) return {};
  const float rate = static_cast<float>(rate_);
  std::vector<float> out(static_cast<size_t>(word.back().time * rate));
  Resonator formants[3];
  float phase = 0.0f, lastFlow = 0.0f, hissLow = 0.0f;
  size_t segment = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    while (segment + 2 < word.size() && t >= word[segment + 1].time) ++segment;
    const Target now = between(word[segment], word[segment + 1], t);
    phase += now.pitch / rate;
    phase -= std::floor(phase);
    const float flow = glottalFlow(phase);
    const float source =
        (flow - lastFlow) * rate / now.pitch * now.voice + nextNoise() * now.breath * 0.3f;
    lastFlow = flow;
    float tract = source;
    const float hz[3] = {now.f1, now.f2, now.f3};
    for (int f = 0; f < 3; ++f) tract = formants[f].run(tract, hz[f], kBandwidths[f], rate);
    const float noise = nextNoise();
    hissLow += (1.0f - std::exp(-2.0f * math::kPi * now.hissCutoff / rate)) * (noise - hissLow);
    out[i] = tract + (noise - hissLow) * now.hiss;
  }
  return out;
}

}  // namespace dg
