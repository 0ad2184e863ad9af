#include "content/sound/music/Instruments.h"

#include <algorithm>
#include <cmath>

#include "content/sound/music/Percussion.h"
#include "platform/math/MathUtil.h"

namespace dg::music {

namespace {

constexpr float kTwoPi = 2.0f * math::kPi;

// A note buffer long enough for the held part and the ring after it.
std::vector<float> noteBuffer(const NoteSound& note, float ring, int rate) {
  return std::vector<float>(static_cast<size_t>((note.seconds + ring) * static_cast<float>(rate)));
}

float secondsAt(size_t i, int rate) {
  return static_cast<float>(i) / static_cast<float>(rate);
}

// Vibrato in semitones: none at the start of a note, full depth after `delay` seconds.
float vibrato(float t, float delay, float depth, float hz) {
  const float fadeIn = math::clamp01((t - delay) / 0.3f);
  return fadeIn * depth * std::sin(kTwoPi * hz * t);
}

// Frequency modulation: a sine carrier whose phase is pushed by a modulator at `ratio` times
// its frequency, with the modulation depth falling from `index` over `indexDecay` seconds and
// the loudness over `ampDecay`. The note ends once seven decay times have passed (below a
// thousandth), even if it is held longer.
std::vector<float> fmNote(const NoteSound& note, int rate, float ratio, float index,
                          float indexDecay, float ampDecay, float release) {
  std::vector<float> out = noteBuffer(note, release, rate);
  out.resize(std::min(out.size(), static_cast<size_t>(7.0f * ampDecay * static_cast<float>(rate))));
  const float step = midiToHz(note.pitch) / static_cast<float>(rate);
  const float ampFall = std::exp(-1.0f / (ampDecay * static_cast<float>(rate)));
  const float indexFall = std::exp(-1.0f / (indexDecay * static_cast<float>(rate)));
  const Adsr fade{0.002f, 0.0f, 1.0f, release};
  float carrier = 0.0f, modulator = 0.0f;  // in cycles
  float amp = note.velocity, depth = note.velocity * index;
  for (size_t i = 0; i < out.size(); ++i) {
    const float push = (depth + 0.15f) * sineOfCycles(modulator) / kTwoPi;  // in cycles
    out[i] = sineOfCycles(carrier + push) * amp * fade.at(secondsAt(i, rate), note.seconds);
    if ((carrier += step) >= 1.0f) carrier -= 1.0f;
    if ((modulator += step * ratio) >= 1.0f) modulator -= std::floor(modulator);
    amp *= ampFall;
    depth *= indexFall;
  }
  return out;
}

std::vector<float> electricPiano(const NoteSound& note, int rate) {
  std::vector<float> body = fmNote(note, rate, 1.0f, 1.6f, 0.35f, 1.8f, 0.35f);
  // The tine's short metallic ping on the strike.
  const std::vector<float> tine = fmNote(note, rate, 4.0f, 1.0f, 0.05f, 0.08f, 0.05f);
  for (size_t i = 0; i < tine.size() && i < body.size(); ++i) body[i] += 0.25f * tine[i];
  return body;
}

std::vector<float> warmPad(const NoteSound& note, int rate) {
  std::vector<float> out = noteBuffer(note, 1.0f, rate);
  const float hz = midiToHz(note.pitch);
  const float cents = std::pow(2.0f, 7.0f / 1200.0f);
  Oscillator a(hz / cents, rate, 0.1f), b(hz, rate, 0.55f), c(hz * cents, rate, 0.8f);
  Oscillator sub(hz * 0.5f, rate);
  LowPass filter(rate, 0.1f);
  const Adsr shape{0.4f, 0.6f, 0.8f, 1.0f};
  float cutoff = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    const float saws = (a.saw() + b.saw() + c.saw()) / 3.0f + 0.3f * sub.sine();
    // The filter sways slowly; its setting is worked out afresh every 32 samples.
    if (i % 32 == 0)
      cutoff = 700.0f + 1200.0f * note.velocity + 250.0f * std::sin(kTwoPi * 0.3f * t);
    out[i] = filter.process(saws, cutoff) * shape.at(t, note.seconds) * note.velocity;
  }
  return out;
}

// A string: a burst of noise circulating in a delay line one period long, each pass a little
// softer and duller (the Karplus-Strong model). Both taps read between samples, so the period
// and with it the pitch is exact even for high notes.
std::vector<float> pluck(const NoteSound& note, int rate, Noise& noise) {
  std::vector<float> out = noteBuffer(note, 1.2f, rate);
  const float hz = midiToHz(note.pitch);
  const float period = static_cast<float>(rate) / hz;
  const float ringSeconds = 1.6f - 0.8f * math::clamp01((note.pitch - 60.0f) / 30.0f);
  const float loss = std::pow(0.001f, 1.0f / (hz * ringSeconds));
  const float delay = period - 0.5f;  // the two-tap average adds half a sample
  auto read = [&out](float at) {
    if (at < 0.0f) return 0.0f;
    const auto i = static_cast<size_t>(at);
    const float frac = at - static_cast<float>(i);
    return out[i] + (out[std::min(i + 1, out.size() - 1)] - out[i]) * frac;
  };
  LowPass softer(rate);
  const size_t burst = static_cast<size_t>(period);
  for (size_t i = 0; i < out.size(); ++i) {
    const float excite =
        i < burst ? softer.process(noise.next(), 1500.0f + 5000.0f * note.velocity) : 0.0f;
    const float n = static_cast<float>(i);
    out[i] = excite + loss * 0.5f * (read(n - delay) + read(n - delay - 1.0f));
  }
  const Adsr damp{0.0f, 0.0f, 1.0f, 0.15f};  // a finger stops the string on release
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] *= damp.at(secondsAt(i, rate), note.seconds) * note.velocity;
  }
  return out;
}

std::vector<float> bell(const NoteSound& note, int rate) {
  return fmNote(note, rate, 3.5f, 1.2f, 0.25f, 1.2f, 0.6f);
}

std::vector<float> synthBass(const NoteSound& note, int rate) {
  std::vector<float> out = noteBuffer(note, 0.08f, rate);
  const float hz = midiToHz(note.pitch);
  Oscillator saw(hz, rate), square(hz, rate, 0.25f), sub(hz, rate);
  LowPass filter(rate, 0.3f);
  const Adsr shape{0.003f, 0.25f, 0.75f, 0.06f};
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    const float cutoff = 160.0f + 1600.0f * note.velocity * std::exp(-t / 0.12f);
    const float tone = filter.process(saw.saw() + 0.3f * square.square(), cutoff);
    out[i] = (tone + 0.6f * sub.sine()) * shape.at(t, note.seconds) * note.velocity;
  }
  return out;
}

std::vector<float> roundBass(const NoteSound& note, int rate) {
  std::vector<float> out = noteBuffer(note, 0.1f, rate);
  const float hz = midiToHz(note.pitch);
  Oscillator body(hz, rate), edge(hz, rate);
  LowPass filter(rate);
  const Adsr fade{0.004f, 0.0f, 1.0f, 0.08f};
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    const float tone = body.sine() + 0.4f * filter.process(edge.triangle(), 900.0f);
    out[i] = tone * std::exp(-t / 0.9f) * fade.at(t, note.seconds) * note.velocity;
  }
  return out;
}

// A lead voice: two detuned oscillators through a filter, with vibrato that sets in on
// longer notes.
std::vector<float> lead(const NoteSound& note, int rate, bool square) {
  std::vector<float> out = noteBuffer(note, 0.15f, rate);
  const float cents = std::pow(2.0f, 6.0f / 1200.0f);
  Oscillator a(0.0f, rate), b(0.0f, rate, 0.4f);
  LowPass filter(rate, 0.2f);
  const Adsr shape{0.012f, 0.15f, 0.8f, 0.15f};
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    const float hz = midiToHz(note.pitch + vibrato(t, 0.25f, 0.25f, 5.5f));
    a.setFrequency(hz / cents);
    b.setFrequency(hz * cents);
    const float tone = square ? a.square() + 0.4f * b.saw() : a.saw() + b.saw();
    const float cutoff = 1800.0f + 2400.0f * note.velocity;
    out[i] = 0.5f * filter.process(tone, cutoff) * shape.at(t, note.seconds) * note.velocity;
  }
  return out;
}

// An overdriven guitar: root, fifth and octave as detuned saws, driven into soft clipping
// and shaped like a speaker cabinet (no deep rumble, no fizz).
std::vector<float> powerChord(const NoteSound& note, int rate, bool muted) {
  std::vector<float> out = noteBuffer(note, muted ? 0.03f : 0.12f, rate);
  const float hz = midiToHz(note.pitch);
  const float cents = std::pow(2.0f, 5.0f / 1200.0f);
  Oscillator strings[6] = {{hz / cents, rate},        {hz * cents, rate, 0.3f},
                           {hz * 1.5f / cents, rate}, {hz * 1.5f * cents, rate, 0.6f},
                           {hz * 2.0f, rate, 0.2f},   {hz * 2.0f * cents, rate, 0.9f}};
  // The strings are softened before the drive, so its overtones stay below half the sample
  // rate instead of folding back as tones out of tune.
  LowPass pickup(rate), cabinet(rate, 0.15f), rumble(rate);
  const Adsr shape{0.004f, 0.3f, 0.7f, muted ? 0.03f : 0.12f};
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    float sum = 0.0f;
    for (Oscillator& s : strings) sum += s.saw();
    const float driven = std::tanh(3.5f * pickup.process(sum, 2200.0f) / 3.0f);
    const float shaped = cabinet.process(driven, muted ? 1300.0f : 3200.0f);
    const float cut = shaped - rumble.process(shaped, 120.0f);
    const float decay = muted ? std::exp(-t / 0.09f) : 1.0f;
    out[i] = 0.5f * cut * decay * shape.at(t, note.seconds) * note.velocity;
  }
  return out;
}

// Brass: the pitch scoops up into the note and the filter opens as the player blows.
std::vector<float> brass(const NoteSound& note, int rate) {
  std::vector<float> out = noteBuffer(note, 0.12f, rate);
  const float cents = std::pow(2.0f, 8.0f / 1200.0f);
  Oscillator a(0.0f, rate), b(0.0f, rate, 0.5f);
  LowPass filter(rate, 0.15f);
  const Adsr shape{0.03f, 0.2f, 0.8f, 0.12f};
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    const float hz = midiToHz(note.pitch - 0.4f * std::exp(-t / 0.03f));
    a.setFrequency(hz / cents);
    b.setFrequency(hz * cents);
    const float swell = (1.0f - std::exp(-t / 0.05f)) * (0.6f + 0.4f * std::exp(-t / 0.3f));
    const float cutoff = 400.0f + 2800.0f * note.velocity * swell;
    out[i] = 0.5f * filter.process(a.saw() + b.saw(), cutoff) * shape.at(t, note.seconds) *
             note.velocity;
  }
  return out;
}

std::vector<float> clav(const NoteSound& note, int rate) {
  std::vector<float> out = noteBuffer(note, 0.03f, rate);
  Oscillator tone(midiToHz(note.pitch), rate);
  LowPass filter(rate, 0.5f);
  const Adsr fade{0.001f, 0.0f, 1.0f, 0.03f};
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    const float cutoff = 600.0f + 3200.0f * note.velocity * std::exp(-t / 0.08f);
    out[i] = 0.6f * filter.process(tone.square(), cutoff) * std::exp(-t / 0.35f) *
             fade.at(t, note.seconds) * note.velocity;
  }
  return out;
}

}  // namespace

bool isDrum(Instrument instrument) {
  return instrument >= Instrument::Kick;
}

std::vector<float> playNote(Instrument instrument, const NoteSound& note, int rate, Noise& noise) {
  switch (instrument) {
    case Instrument::ElectricPiano:
      return electricPiano(note, rate);
    case Instrument::WarmPad:
      return warmPad(note, rate);
    case Instrument::Pluck:
      return pluck(note, rate, noise);
    case Instrument::Bell:
      return bell(note, rate);
    case Instrument::SynthBass:
      return synthBass(note, rate);
    case Instrument::RoundBass:
      return roundBass(note, rate);
    case Instrument::SawLead:
      return lead(note, rate, false);
    case Instrument::SquareLead:
      return lead(note, rate, true);
    case Instrument::PowerChord:
      return powerChord(note, rate, false);
    case Instrument::MutedChord:
      return powerChord(note, rate, true);
    case Instrument::Brass:
      return brass(note, rate);
    case Instrument::Clav:
      return clav(note, rate);
    default:
      return playDrum(instrument, note, rate, noise);
  }
}

}  // namespace dg::music
