#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/sound/SoundBank.h"

namespace dg {
namespace {

float rms(const AudioClip& c) {
  double sum = 0;
  for (float s : c.samples) sum += s * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(c.samples.size())));
}

// The jump from the last sample back to the first, against the largest step inside the clip:
// above 1 the loop's seam is a click the clip itself never makes.
float seamRatio(const AudioClip& c) {
  float largest = 0;
  for (size_t i = 1; i < c.samples.size(); ++i)
    largest = std::max(largest, std::fabs(c.samples[i] - c.samples[i - 1]));
  return std::fabs(c.samples.front() - c.samples.back()) / largest;
}

// Upward zero crossings per second over the clip's first 0.2 s.
float pitchOf(const AudioClip& c) {
  const size_t n = static_cast<size_t>(c.sampleRate / 5);
  int crossings = 0;
  for (size_t i = 1; i < n; ++i) crossings += c.samples[i - 1] < 0 && c.samples[i] >= 0;
  return static_cast<float>(crossings) * 5.0f;
}

TEST(SoundBank, EveryClipIsAudibleAndWithinRange) {
  const SoundBank& b = SoundBank::shared();
  for (const AudioClipPtr& c : {b.engine, b.idle, b.high, b.nitro, b.skid, b.crash, b.gearChange,
                                b.countdownBeep, b.go, b.coin, b.fireworks, b.click, b.whoosh}) {
    ASSERT_TRUE(c);
    EXPECT_GT(c->length(), 0.05f) << c->name;
    EXPECT_GT(rms(*c), 0.01f) << c->name;
    for (float s : c->samples) ASSERT_LE(std::fabs(s), 1.0f) << c->name;
  }
  EXPECT_LT(b.click->length(), 0.1f) << "a click is over before the next press";
}

TEST(SoundBank, LoopsHaveNoSeamAndBeepsHaveTheirPitch) {
  const SoundBank& b = SoundBank::shared();
  for (const AudioClipPtr& c : {b.engine, b.idle, b.high, b.nitro, b.skid}) {
    EXPECT_LE(seamRatio(*c), 1.0f) << c->name;
  }
  EXPECT_NEAR(pitchOf(*b.countdownBeep), 880.0f, 10.0f);
  EXPECT_NEAR(pitchOf(*b.go), 1320.0f, 10.0f);
  EXPECT_LT(b.idle->length(), b.go->length()) << "the idle loop is short; pitch stretches it";
}

}  // namespace
}  // namespace dg
