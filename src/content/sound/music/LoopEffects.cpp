#include "content/sound/music/LoopEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dg::music {

namespace {

// A delay line with feedback through a damping low-pass (one comb of the reverb).
class Comb {
 public:
  explicit Comb(size_t length) : line_(std::max<size_t>(1, length), 0.0f) {}
  float process(float x, float feedback, float damping) {
    const float out = line_[at_];
    held_ = out * (1.0f - damping) + held_ * damping;
    line_[at_] = x + held_ * feedback;
    if (++at_ == line_.size()) at_ = 0;
    return out;
  }

 private:
  std::vector<float> line_;
  size_t at_ = 0;
  float held_ = 0.0f;
};

// Spreads echoes in time without colouring them (the reverb's diffusers).
class AllPass {
 public:
  explicit AllPass(size_t length) : line_(std::max<size_t>(1, length), 0.0f) {}
  float process(float x) {
    const float delayed = line_[at_];
    line_[at_] = x + delayed * 0.5f;
    if (++at_ == line_.size()) at_ = 0;
    return delayed - x;
  }

 private:
  std::vector<float> line_;
  size_t at_ = 0;
};

}  // namespace

void reverberateLoop(std::vector<float>& loop, int rate, const ReverbSettings& settings) {
  // Comb and diffuser lengths of a well-known room design, made for 44.1 kHz.
  constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  constexpr std::array<int, 4> kAllPasses = {556, 441, 341, 225};
  const float scale = static_cast<float>(rate) / 44100.0f;
  std::vector<Comb> combs;
  for (int length : kCombs) combs.emplace_back(static_cast<size_t>(length * scale));
  std::vector<AllPass> diffusers;
  for (int length : kAllPasses) diffusers.emplace_back(static_cast<size_t>(length * scale));
  const float feedback = 0.7f + 0.28f * settings.roomSize;
  const float damping = 0.4f * settings.damping;
  auto step = [&](float x) {
    float wet = 0.0f;
    for (Comb& c : combs) wet += c.process(x * 0.015f, feedback, damping);
    for (AllPass& a : diffusers) wet = a.process(wet);
    return wet;
  };
  // The room's state at the loop's end is where its start begins.
  const size_t warm = std::min(loop.size(), static_cast<size_t>(6 * rate));
  for (size_t i = loop.size() - warm; i < loop.size(); ++i) step(loop[i]);
  for (float& s : loop) s = step(s);
}

void addEchoes(std::vector<float>& sound, int rate, float delaySeconds, float feedback) {
  const size_t delay = std::max<size_t>(1, static_cast<size_t>(delaySeconds * rate));
  const int repeats =
      static_cast<int>(std::ceil(std::log(0.001f) / std::log(std::clamp(feedback, 0.01f, 0.9f))));
  const size_t original = sound.size();
  sound.resize(original + delay * static_cast<size_t>(repeats), 0.0f);
  // Each repeat is the one before, scaled and passed through a gentle low-pass.
  float duller = 0.0f;
  for (size_t i = delay; i < sound.size(); ++i) {
    duller += 0.35f * (sound[i - delay] - duller);
    sound[i] += duller * feedback;
  }
}

void master(std::vector<float>& mix, float peak) {
  if (mix.empty()) return;
  // Level by loudness, not by the one loudest sample: the RMS is brought to a fifth of the
  // ceiling (loud enough to carry, with room left for the game's own sounds), and what would
  // pass the ceiling is bent smoothly under it.
  double sum = 0.0;
  for (float s : mix) sum += static_cast<double>(s) * s;
  const float rms = static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size())));
  if (rms <= 0.0f) return;
  const float gain = 0.2f * peak / rms;
  for (float& s : mix) s = peak * std::tanh(s * gain / peak);
}

}  // namespace dg::music
