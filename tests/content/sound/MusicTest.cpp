/*
 * Renders the game's pieces and single notes to samples and judges them by measurement, with no
 * recording to compare against. Length, peak, loudness and the loop's seam are checked on whole
 * scores, and pitch on notes of the tuned instruments. The last test turns to the library that
 * hands the pieces to the game, with and without a sound device. The small measuring functions
 * stand ahead of the tests that use them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/sound/MusicLibrary.h"
#include "content/sound/music/Instruments.h"
#include "content/sound/music/Pieces.h"
#include "content/sound/music/Score.h"

namespace dg {
namespace {

using music::Score;

constexpr int kRate = kMusicSampleRate;

// An end of 0 stands for the end of the samples. The range must not be empty, since the sum is
// divided by its length; the sum is kept in double so that millions of small squares are not lost
// to rounding.
float rms(const std::vector<float>& s, size_t from = 0, size_t to = 0) {
  to = to == 0 ? s.size() : to;
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

// The step from each sample to the next, sorted: the loop's seam must be one of the
// ordinary ones, not a click.
float stepAtQuantile(const std::vector<float>& s, double quantile) {
  // There is one step fewer than samples, so at least two samples are needed. The quantile must
  // stay below 1: with 1000 steps, 0.99 picks index 990, while 1 would point past the end.
  std::vector<float> steps(s.size() - 1);
  for (size_t i = 1; i < s.size(); ++i) steps[i - 1] = std::fabs(s[i] - s[i - 1]);
  const auto at = steps.begin() + static_cast<long>(quantile * static_cast<double>(steps.size()));
  // Only the wanted element is brought to its sorted place, which is cheaper than sorting a minute
  // or more of steps.
  std::nth_element(steps.begin(), at, steps.end());
  return *at;
}

TEST(Music, EveryPieceLastsOverAMinuteLoopsWithoutAClickAndSitsUnderItsCeiling) {
  for (Score (*compose)() :
       {music::menuTheme, music::throttleUp, music::sandCircuit, music::ridgeRunner}) {
    const Score score = compose();
    SCOPED_TRACE(score.name);
    const std::vector<float> loop = music::renderScore(score, kRate);
    EXPECT_GE(static_cast<float>(loop.size()) / kRate, 60.0f);
    EXPECT_NEAR(static_cast<float>(loop.size()) / kRate, score.seconds(), 1e-3f);
    float peak = 0.0f;
    for (float s : loop) {
      ASSERT_FALSE(std::isnan(s));
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_LE(peak, 0.8f);
    EXPECT_NEAR(rms(loop), 0.16f, 0.02f) << "every piece as loud as the others";
    // The jump from the last sample back to the first may be no larger than the step that 99 % of
    // the piece's own steps stay within.
    EXPECT_LE(std::fabs(loop.back() - loop.front()), stepAtQuantile(loop, 0.99));
    // No part of it falls silent: every ten seconds carry sound.
    for (size_t from = 0; from + 10 * kRate <= loop.size(); from += 10 * kRate)
      EXPECT_GT(rms(loop, from, from + 10 * kRate), 0.03f) << "from " << from / kRate << " s";
  }
}

TEST(Music, APieceSoundsTheSameEveryTimeItIsMade) {
  const std::vector<float> first = music::renderScore(music::ridgeRunner(), kRate);
  const std::vector<float> second = music::renderScore(music::ridgeRunner(), kRate);
  // The samples must be equal to the last bit, so any noise in a piece has to come from a fixed
  // seed.
  EXPECT_EQ(first, second);
}

TEST(Music, ANoteRingingPastTheEndCarriesOnAtTheStart) {
  Score score;
  score.name = "Tail";
  // At 120 beats a minute a beat lasts 0.5 s and the bar 2 s. The note starts at 1.75 s and is
  // held to 2.25 s, so its last 0.25 s falls on the start of the loop.
  score.tempo = 120.0f;
  score.bars = 1;
  music::Part& part = score.add(music::Instrument::ElectricPiano, 1.0f, 0.0f);
  part.notes.push_back({3.5f, 1.0f, 69.0f, 0.8f});  // the last half beat, held a whole one
  const std::vector<float> loop = music::renderScore(score, kRate);
  EXPECT_GT(rms(loop, 0, kRate / 10), 0.01f) << "its tail is heard at the loop's start";
  // The window from 1.0 to 1.1 s lies before the note begins, so it must be quieter than the
  // carried tail.
  EXPECT_LT(rms(loop, kRate, kRate + kRate / 10), rms(loop, 0, kRate / 10));
}

// The pitch of a sound by the lag where it best matches itself, refined between samples.
float pitchOf(const std::vector<float>& s, float lowHz, float highHz) {
  // The first tenth is skipped to leave the attack out. The sound must be long enough for the 4096
  // samples after it plus the longest lag and one more.
  const size_t from = s.size() / 10, length = 4096;
  auto match = [&](size_t lag) {
    double sum = 0;
    for (size_t i = from; i < from + length; ++i) sum += static_cast<double>(s[i]) * s[i + lag];
    return sum;
  };
  const auto shortest = static_cast<size_t>(kRate / highHz),
             longest = static_cast<size_t>(kRate / lowHz);
  size_t best = shortest;
  // A strict comparison keeps the shorter of two equally good lags.
  for (size_t lag = shortest; lag <= longest; ++lag)
    if (match(lag) > match(best)) best = lag;
  const double a = match(best - 1), b = match(best), c = match(best + 1);
  // The top of the parabola through the three matches; with 1, 3 and 2 it lies 1/6 of a sample
  // towards the larger neighbour. At a lag of 50, one whole sample is already 2 % of the pitch,
  // beyond the 1 % allowed below.
  const double offset = 0.5 * (a - c) / (a - 2 * b + c);
  return static_cast<float>(kRate / (static_cast<double>(best) + offset));
}

TEST(Music, TunedInstrumentsPlayInTuneHighNotesIncluded) {
  struct Case {
    music::Instrument instrument;
    float pitch, hz;
  };
  const Case cases[] = {
      {music::Instrument::Pluck, 57, 220.0f},         {music::Instrument::Pluck, 81, 880.0f},
      {music::Instrument::ElectricPiano, 69, 440.0f}, {music::Instrument::SawLead, 76, 659.26f},
      {music::Instrument::SynthBass, 40, 82.41f},     {music::Instrument::Brass, 67, 392.0f},
  };
  for (const Case& c : cases) {
    // Each note gets a fresh source with the same seed, so no case depends on those before it.
    music::Noise noise(3);
    const std::vector<float> note =
        music::playNote(c.instrument, {c.pitch, 1.0f, 0.8f}, kRate, noise);
    // The search spans 0.8 to 1.25 times the expected pitch, less than an octave, so a lag of two
    // periods can't be taken for the note.
    EXPECT_NEAR(pitchOf(note, c.hz * 0.8f, c.hz * 1.25f), c.hz, c.hz * 0.01f)
        << static_cast<int>(c.instrument) << " at " << c.pitch;
  }
}

TEST(MusicLibrary, WithoutASoundDeviceTheTracksAreSilentStandInsOfTheSameNamesAndLengths) {
  const MusicLibrary& silent = MusicLibrary::shared(false);
  ASSERT_TRUE(silent.menuTheme);
  ASSERT_EQ(silent.ridingTracks.size(), 3u);
  const AudioClipPtr theme = silent.menuTheme->get();
  ASSERT_TRUE(theme) << "ready at once, nothing is synthesised";
  EXPECT_EQ(theme->name, music::menuTheme().name);
  EXPECT_NEAR(theme->length(), music::menuTheme().seconds(), 0.1f);
  for (const DeferredClipPtr& track : silent.ridingTracks) {
    ASSERT_TRUE(track->get());
    EXPECT_GE(track->get()->length(), 60.0f);
    EXPECT_LT(track->get()->samples.size(), 1000u) << "next to no memory";
  }
  const MusicLibrary& heard = MusicLibrary::shared(true);
  // The name is read from the deferred clip itself and not through get(), so that asking for it
  // does not set the synthesis going.
  EXPECT_EQ(heard.menuTheme->name(), theme->name);
  EXPECT_FALSE(heard.menuTheme->inTheMaking()) << "made only when first played";
  EXPECT_NE(heard.ridingTracks[0]->name(), heard.ridingTracks[1]->name());
}

}  // namespace
}  // namespace dg
