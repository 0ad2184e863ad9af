/*
 * Synthesises each drum hit from scratch: a recipe makes a buffer, fills it sample by sample from
 * oscillators or filtered noise under decaying or rising levels, scales it by the note's velocity
 * and returns it. `playDrum` picks the recipe. Filters and oscillators are local to a hit, so hits
 * do not affect one another through them, but the noise source is the caller's and moves on with
 * each draw, so the order of hits decides which noise each one gets.
 */
#include "content/sound/music/Percussion.h"

#include <cmath>

#include "platform/math/MathUtil.h"

namespace dg::music {

namespace {

constexpr float kTwoPi = 2.0f * math::kPi;

// A one-pole high-pass: what is left of the signal once its low part is taken away.
class HighPass {
 public:
  HighPass(float cutoffHz, int rate)
      : k_(1.0f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(rate))) {}
  float process(float x) {
    // `low_` follows the input by a fixed fraction of the gap each sample, starting from silence;
    // subtracting it leaves the fast changes.
    low_ += k_ * (x - low_);
    return x - low_;
  }

 private:
  float k_;
  float low_ = 0.0f;
};

// The length is cut down to whole samples and the buffer starts out silent: 0.5 s at 48000 samples
// a second gives 24000.
std::vector<float> buffer(float seconds, int rate) {
  return std::vector<float>(static_cast<size_t>(seconds * static_cast<float>(rate)));
}

float secondsAt(size_t i, int rate) {
  return static_cast<float>(i) / static_cast<float>(rate);
}

std::vector<float> kick(const NoteSound& note, int rate, Noise& noise) {
  std::vector<float> out = buffer(0.5f, rate);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    // The pitch drops from 158 Hz towards 48 Hz within a few hundredths of a second, which makes
    // the thump.
    const float hz = 48.0f + 110.0f * std::exp(-t / 0.035f);
    const float body = static_cast<float>(std::sin(phase)) * std::exp(-t / 0.28f);
    const float click = 0.3f * noise.next() * std::exp(-t / 0.003f);
    out[i] = (body + click) * note.velocity;
    // Adding up the phase step by step keeps the wave continuous while the frequency falls;
    // multiplying the momentary frequency by the time would give a different sweep.
    phase += kTwoPi * hz / static_cast<float>(rate);
  }
  return out;
}

std::vector<float> snare(const NoteSound& note, int rate, Noise& noise) {
  std::vector<float> out = buffer(0.35f, rate);
  Oscillator drumHead(190.0f, rate);
  HighPass wires(1200.0f, rate);
  LowPass soft(rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    const float head = 0.5f * drumHead.triangle() * std::exp(-t / 0.07f);
    // High-passed at 1200 Hz and then low-passed at 7000 Hz, the noise keeps the band between. It
    // decays over 0.13 s against the head's 0.07 s, so the rattle outlasts the tone.
    const float rattle = 0.7f * soft.process(wires.process(noise.next()), 7000.0f);
    out[i] = (head + rattle * std::exp(-t / 0.13f)) * note.velocity;
  }
  return out;
}

// Three quick slaps and their room tail, as a few people clapping together.
std::vector<float> clap(const NoteSound& note, int rate, Noise& noise) {
  std::vector<float> out = buffer(0.35f, rate);
  // Named for what they take away: `low` removes the lows and `high` the highs.
  HighPass low(900.0f, rate);
  LowPass high(rate, 0.3f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    float level = t >= 0.03f ? 0.6f * std::exp(-(t - 0.03f) / 0.11f) : 0.0f;
    for (float slap : {0.0f, 0.011f, 0.022f}) {
      // Each slap dies away quickly enough to be heard apart: when the second starts at 11 ms, the
      // first is down to about 0.06.
      if (t >= slap) level += std::exp(-(t - slap) / 0.004f);
    }
    out[i] = high.process(low.process(noise.next()), 2600.0f) * level * note.velocity;
  }
  return out;
}

// Cymbals: noise and a cluster of clashing square tones, high-passed, ringing for `ring`.
std::vector<float> cymbal(const NoteSound& note, int rate, Noise& noise, float ring, float cutoff,
                          float attack) {
  // Five time constants let the sound sink to about 0.7 percent before the buffer ends. A ring of
  // 0.9 s gives 4.5 s of sound.
  std::vector<float> out = buffer(ring * 5.0f, rate);
  Oscillator metal[6] = {{205.3f, rate}, {304.4f, rate}, {369.6f, rate},
                         {522.7f, rate}, {540.0f, rate}, {800.0f, rate}};
  // Two in a row cut the lows more steeply than one; each needs its own running state.
  HighPass first(cutoff, rate), second(cutoff, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    float clash = 0.0f;
    for (Oscillator& m : metal) clash += m.square();
    const float raw = 0.6f * noise.next() + 0.08f * clash;
    // An attack of zero means full level at once and must skip the division.
    const float rise = attack > 0.0f ? math::clamp01(t / attack) : 1.0f;
    out[i] = second.process(first.process(raw)) * rise * std::exp(-t / ring) * note.velocity;
  }
  return out;
}

std::vector<float> shaker(const NoteSound& note, int rate, Noise& noise) {
  std::vector<float> out = buffer(0.15f, rate);
  HighPass low(4000.0f, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    // The level peaks at 12 ms, where the linear rise ends and the decay takes over, giving a soft
    // swish instead of a click.
    const float level = math::clamp01(t / 0.012f) * std::exp(-t / 0.05f);
    out[i] = 0.6f * low.process(noise.next()) * level * note.velocity;
  }
  return out;
}

std::vector<float> tom(const NoteSound& note, int rate) {
  std::vector<float> out = buffer(0.5f, rate);
  const float hz = midiToHz(note.pitch);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    out[i] = static_cast<float>(std::sin(phase)) * std::exp(-t / 0.25f) * note.velocity;
    // Starts 30 percent sharp and settles on the note's pitch: pitch 45 is 110 Hz and begins at
    // 143 Hz.
    phase += kTwoPi * hz * (1.0f + 0.3f * std::exp(-t / 0.05f)) / static_cast<float>(rate);
  }
  return out;
}

// Noise whose filter opens and loudness grows over the held time, then stops dead.
std::vector<float> riser(const NoteSound& note, int rate, Noise& noise) {
  std::vector<float> out = buffer(note.seconds, rate);
  LowPass sweep(rate, 0.4f);
  HighPass thin(300.0f, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    // A note of zero length gives an empty buffer, so this division is never reached.
    const float progress = secondsAt(i, rate) / note.seconds;
    // Squaring the progress holds the sweep back and then hurries it: halfway the cutoff is 2150
    // Hz, at the end close to 7400 Hz.
    const float cutoff = 400.0f + 7000.0f * progress * progress;
    out[i] = 0.5f * thin.process(sweep.process(noise.next(), cutoff)) * progress * note.velocity;
  }
  return out;
}

}  // namespace

// Of the recipes, only the tom reads the note's pitch and only the riser its length; the others
// have a fixed length whatever the score asks for. Instruments outside the kit give an empty
// sound.
std::vector<float> playDrum(Instrument drum, const NoteSound& note, int rate, Noise& noise) {
  switch (drum) {
    case Instrument::Kick:
      return kick(note, rate, noise);
    case Instrument::Snare:
      return snare(note, rate, noise);
    case Instrument::Clap:
      return clap(note, rate, noise);
    case Instrument::ClosedHat:
      return cymbal(note, rate, noise, 0.025f, 7000.0f, 0.0f);
    case Instrument::OpenHat:
      return cymbal(note, rate, noise, 0.18f, 6500.0f, 0.0f);
    case Instrument::Crash:
      return cymbal(note, rate, noise, 0.9f, 4500.0f, 0.002f);
    case Instrument::Shaker:
      return shaker(note, rate, noise);
    case Instrument::Tom:
      return tom(note, rate);
    case Instrument::Riser:
      return riser(note, rate, noise);
    default:
      return {};
  }
}

}  // namespace dg::music
