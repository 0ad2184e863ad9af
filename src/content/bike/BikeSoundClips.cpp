/*
 * Computes the bike's sounds sample by sample at 22050 Hz, so no sound file is loaded. Engine
 * notes are stacks of sine harmonics, the other effects are smoothed random noise, and the starter
 * mixes the two. The first call to shared() builds the whole set; later calls return the same
 * clips.
 */
#include "content/bike/BikeSoundClips.h"

#include <cmath>
#include <memory>
#include <random>
#include <string>

namespace dg {

namespace {

constexpr int kRate = 22050;
constexpr float kTau = 6.28318530718f;

// A looping engine note: a saw-like stack of harmonics with a slow firing pulse.
AudioClipPtr engine(const std::string& name, float hz) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = kRate;
  const int n = kRate / 2;
  clip->samples.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    float v = 0.0f;
    for (int h = 1; h <= 4; ++h) v += std::sin(kTau * hz * h * t) / static_cast<float>(h);
    const float pulse = 0.7f + 0.3f * std::sin(kTau * hz * 0.25f * t);
    // The harmonics sum to at most 1 + 1/2 + 1/3 + 1/4 = 2.08 and the pulse peaks at 1, so a
    // sample stays within about 0.63 and cannot clip.
    clip->samples[static_cast<size_t>(i)] = 0.3f * v * pulse;
  }
  return clip;
}

// Filtered noise with an envelope: hiss, rumble, skid and thump differ in colour and decay.
AudioClipPtr noise(const std::string& name, float seconds, float smoothing, float decay) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = kRate;
  const int n = static_cast<int>(seconds * kRate);
  clip->samples.resize(static_cast<size_t>(n));
  // Seeded by the name's length, so the noise is repeatable. Names of equal length, such as Gear,
  // Roll and Skid, draw the same sequence and differ through smoothing and decay.
  std::mt19937 random(static_cast<uint32_t>(name.size() * 7919u));
  std::uniform_real_distribution<float> white(-1.0f, 1.0f);
  float filtered = 0.0f;
  for (int i = 0; i < n; ++i) {
    // Low-pass step: at 0.9 (Nitro) the noise passes nearly unchanged, at 0.03 (Roll) only slow
    // movement is left.
    filtered += (white(random) - filtered) * smoothing;
    const float t = static_cast<float>(i) / kRate;
    clip->samples[static_cast<size_t>(i)] = 0.5f * filtered * std::exp(-decay * t);
  }
  return clip;
}

// The engine catching: noise that fades as the note climbs from a crank to the idle.
AudioClipPtr engineStart() {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "Engine Start";
  clip->sampleRate = kRate;
  const int n = static_cast<int>(0.8f * kRate);
  clip->samples.resize(static_cast<size_t>(n));
  std::mt19937 random(17u);
  std::uniform_real_distribution<float> white(-1.0f, 1.0f);
  float phase = 0.0f;
  for (int i = 0; i < n; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(n);
    // The phase is summed step by step because the frequency changes, from 12 Hz up to just under
    // 38 Hz, the note of Engine Idle.
    phase += kTau * (12.0f + 26.0f * f) / kRate;
    float v = 0.0f;
    for (int h = 1; h <= 4; ++h)
      v += std::sin(phase * static_cast<float>(h)) / static_cast<float>(h);
    const float cough = (1.0f - f) * white(random) * 0.4f;
    clip->samples[static_cast<size_t>(i)] = 0.3f * (v * f + cough);
  }
  return clip;
}

}  // namespace

const BikeSoundClips& BikeSoundClips::shared() {
  // Values go to the members by position, so this order must follow their declaration.
  static const BikeSoundClips clips{engine("Engine Idle", 38.0f),
                                    engine("Engine Low", 55.0f),
                                    engine("Engine High", 80.0f),
                                    noise("Nitro", 0.5f, 0.9f, 0.0f),
                                    noise("Crash", 0.6f, 0.05f, 6.0f),
                                    noise("Gear", 0.06f, 0.6f, 60.0f),
                                    noise("Roll", 0.5f, 0.03f, 0.0f),
                                    noise("Skid", 0.5f, 0.35f, 0.0f),
                                    engineStart()};
  return clips;
}

}  // namespace dg
