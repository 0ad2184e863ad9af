#include "content/sound/CountdownVoice.h"

#include <memory>
#include <string>

#include "content/sound/FormantVoice.h"
#include "content/sound/Synth.h"

namespace dg {

namespace {

using Target = FormantVoice::Target;

constexpr int kRate = 22050;
constexpr float kPeak = 0.9f;
constexpr float kGoPeak = 1.0f;

// Each row: time, F1, F2, F3, pitch, voice, breath, hiss, hiss cutoff.
std::vector<Target> three() {
  return {{0.00f, 400, 1400, 2500, 130, 0.0f, 0.0f, 0.0f, 1800},
          {0.02f, 400, 1400, 2500, 130, 0.0f, 0.0f, 0.2f, 1800},
          {0.11f, 380, 1300, 1800, 132, 0.0f, 0.0f, 0.18f, 1800},
          {0.13f, 360, 1200, 1650, 134, 0.4f, 0.0f, 0.0f, 1800},  // the r
          {0.21f, 310, 1500, 1800, 132, 1.0f, 0.0f, 0.0f, 1800},
          {0.33f, 280, 2250, 2950, 124, 1.0f, 0.0f, 0.0f, 1800},  // ee
          {0.55f, 270, 2300, 3000, 105, 0.8f, 0.0f, 0.0f, 1800},
          {0.63f, 270, 2300, 3000, 98, 0.0f, 0.0f, 0.0f, 1800}};
}

std::vector<Target> two() {
  return {{0.00f, 350, 1700, 2600, 135, 0.0f, 0.0f, 0.0f, 3500},
          {0.03f, 350, 1700, 2600, 135, 0.0f, 0.0f, 0.0f, 3500},   // the t's closure
          {0.035f, 350, 1700, 2600, 135, 0.0f, 0.2f, 1.0f, 3500},  // its burst
          {0.05f, 350, 1700, 2600, 135, 0.0f, 0.5f, 0.15f, 3500},
          {0.10f, 330, 1200, 2300, 136, 1.0f, 0.0f, 0.0f, 3500},
          {0.25f, 300, 870, 2240, 126, 1.0f, 0.0f, 0.0f, 3500},  // oo
          {0.50f, 300, 850, 2240, 104, 0.8f, 0.0f, 0.0f, 3500},
          {0.57f, 300, 850, 2240, 98, 0.0f, 0.0f, 0.0f, 3500}};
}

std::vector<Target> one() {
  return {{0.00f, 300, 650, 2200, 130, 0.0f, 0.0f, 0.0f, 2000},
          {0.03f, 300, 650, 2200, 132, 0.5f, 0.0f, 0.0f, 2000},  // the w
          {0.08f, 320, 700, 2250, 134, 1.0f, 0.0f, 0.0f, 2000},
          {0.20f, 640, 1190, 2390, 128, 1.0f, 0.0f, 0.0f, 2000},  // u as in "cup"
          {0.36f, 600, 1300, 2400, 118, 1.0f, 0.0f, 0.0f, 2000},
          {0.42f, 280, 1250, 2450, 112, 0.55f, 0.0f, 0.0f, 2000},  // the n's hum
          {0.56f, 260, 1250, 2450, 100, 0.45f, 0.0f, 0.0f, 2000},
          {0.63f, 260, 1250, 2450, 96, 0.0f, 0.0f, 0.0f, 2000}};
}

std::vector<Target> go() {
  return {{0.00f, 300, 1900, 2100, 170, 0.0f, 0.0f, 0.0f, 1500},
          {0.02f, 300, 1900, 2100, 170, 0.0f, 0.0f, 0.0f, 1500},  // the g's closure
          {0.03f, 300, 1900, 2100, 172, 0.3f, 0.1f, 0.8f, 1500},  // its voiced burst
          {0.045f, 320, 1700, 2200, 174, 0.6f, 0.0f, 0.0f, 1500},
          {0.10f, 520, 920, 2500, 180, 1.0f, 0.0f, 0.0f, 1500},
          {0.35f, 460, 820, 2600, 165, 1.0f, 0.0f, 0.0f, 1500},  // o
          {0.58f, 380, 950, 2300, 140, 1.0f, 0.0f, 0.0f, 1500},  // gliding to oo
          {0.72f, 370, 980, 2300, 122, 0.7f, 0.0f, 0.0f, 1500},
          {0.80f, 370, 980, 2300, 115, 0.0f, 0.0f, 0.0f, 1500}};
}

AudioClipPtr say(const char* name, const std::vector<Target>& word, float peak) {
  FormantVoice voice(kRate);
  std::vector<float> samples = voice.speak(word);
  const Synth synth(kRate);
  // A few milliseconds in and out, so the word neither clicks on nor off.
  synth.envelope(samples, 0.004f, 0.0f);
  Synth::normalise(samples, peak);
  return synth.clip(name, std::move(samples));
}

DeferredClipPtr deferred(const char* name, std::vector<Target> (*word)(), float peak) {
  return std::make_shared<DeferredClip>(name,
                                        [name, word, peak] { return say(name, word(), peak); });
}

}  // namespace

const std::vector<DeferredClipPtr>& CountdownVoice::all() {
  static const std::vector<DeferredClipPtr> words = {
      deferred("VoiceThree", three, kPeak), deferred("VoiceTwo", two, kPeak),
      deferred("VoiceOne", one, kPeak), deferred("VoiceGo", go, kGoPeak)};
  // A word not held since the last ride was let go; this makes it again, aside.
  for (const DeferredClipPtr& word : words) word->get();
  return words;
}

}  // namespace dg
