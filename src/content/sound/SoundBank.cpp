/*
 * Makes each effect as a short recipe over one Synth: generate tones or noise, filter them, shape
 * their loudness, mix the layers, then usually normalise and wrap the samples as a clip. Looping
 * sounds replace the envelope with whole cycles or a crossfade, since a fade would be heard at
 * every repeat. The recipes share the Synth's noise sequence, so the order in which they run is
 * part of how they sound.
 */
#include "content/sound/SoundBank.h"

#include <cmath>

#include "content/sound/Synth.h"

namespace dg {

namespace {

// Equal temperament: note 69 is 440 Hz and 12 steps double it, so note 81 gives 880 Hz.
float midiHz(int note) {
  return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

// An engine note: a firing pulse train at `hz` (sawtooth plus its harmonics and a noise
// grain repeated every cycle), a whole number of cycles long so it loops without a seam.
AudioClipPtr engineNote(Synth& synth, const char* name, float hz, int cycles, float brightness) {
  // The layer at half of hz needs an even cycle count to close its loop too: 30 cycles at 60 Hz
  // last 0.5 s, which holds 15 cycles of 30 Hz.
  const float seconds = static_cast<float>(cycles) / hz;
  std::vector<float> s = synth.tone(hz, seconds, Wave::Saw, 0.5f);
  Synth::mixInto(s, synth.tone(hz * 2, seconds, Wave::Square, 0.2f * brightness), 0, 1.0f);
  Synth::mixInto(s, synth.tone(hz * 0.5f, seconds, Wave::Sine, 0.4f), 0, 1.0f);
  std::vector<float> grain = synth.noise(1.0f / hz, 0.3f * brightness);
  for (size_t i = 0; i < s.size(); ++i) s[i] += grain[i % grain.size()];
  // Filtered as a loop, because starting from rest would leave a step where the end meets the
  // start.
  synth.lowPass(s, 600.0f + 2400.0f * brightness, true);
  Synth::normalise(s, 0.7f);
  return synth.clip(name, std::move(s));
}

AudioClipPtr makeHiss(Synth& synth) {
  std::vector<float> s = synth.noise(1.2f);
  synth.highPass(s, 2500.0f);
  // The crossfade uses up 0.2 s of the 1.2 s of noise, leaving a loop of one second.
  synth.crossfadeLoop(s, 0.2f);
  Synth::normalise(s, 0.5f);
  return synth.clip("Nitro", std::move(s));
}

// The noise is crossfaded down to exactly one second before the squeal goes in. The squeal's 900
// cycles fill that second, so blending it as well would only disturb a tone that already loops.
AudioClipPtr makeSkid(Synth& synth) {
  std::vector<float> s = synth.noise(1.2f, 0.6f);
  synth.lowPass(s, 1800.0f);
  synth.highPass(s, 300.0f);
  synth.crossfadeLoop(s, 0.2f);
  // A squeal whose whole cycles fit the loop.
  Synth::mixInto(s, synth.tone(900.0f, 1.0f, Wave::Triangle, 0.15f), 0, 1.0f, true);
  Synth::normalise(s, 0.6f);
  return synth.clip("Skid", std::move(s));
}

// Three layers with their own decays: a noise burst, a falling low thump and a late rattle. The
// rattle runs from 0.15 s to 0.75 s, inside the 1.2 s burst, so mixing it in does not lengthen the
// clip.
AudioClipPtr makeCrash(Synth& synth) {
  std::vector<float> s = synth.noise(1.2f);
  synth.lowPass(s, 2500.0f);
  synth.envelope(s, 0.002f, 0.25f);
  std::vector<float> thump = synth.glide(90.0f, 30.0f, 0.5f, Wave::Sine);
  synth.envelope(thump, 0.001f, 0.15f);
  Synth::mixInto(s, thump, 0, 1.2f);
  std::vector<float> rattle = synth.noise(0.6f, 0.4f);
  synth.highPass(rattle, 3000.0f);
  synth.envelope(rattle, 0.01f, 0.12f);
  Synth::mixInto(s, rattle, synth.frames(0.15f), 1.0f);
  Synth::normalise(s, 0.9f);
  return synth.clip("Crash", std::move(s));
}

AudioClipPtr makeGearChange(Synth& synth) {
  std::vector<float> s = synth.glide(140.0f, 70.0f, 0.14f, Wave::Sine);
  synth.envelope(s, 0.001f, 0.04f);
  std::vector<float> click = synth.noise(0.02f, 0.6f);
  synth.highPass(click, 2000.0f);
  synth.envelope(click, 0.0005f, 0.005f);
  Synth::mixInto(s, click, 0, 1.0f);
  Synth::normalise(s, 0.7f);
  return synth.clip("GearChange", std::move(s));
}

AudioClipPtr beep(Synth& synth, const char* name, float hz, float seconds) {
  std::vector<float> s = synth.tone(hz, seconds, Wave::Sine, 0.6f);
  Synth::mixInto(s, synth.tone(hz * 2, seconds, Wave::Sine, 0.15f), 0, 1.0f);
  // The decay follows the length, so a 0.25 s beep falls with a time constant of 0.15 s. The two
  // sines add up to 0.75 at most, which keeps the clip below full scale without normalising.
  synth.envelope(s, 0.005f, seconds * 0.6f);
  return synth.clip(name, std::move(s));
}

AudioClipPtr makeCoin(Synth& synth) {
  std::vector<float> s = synth.tone(midiHz(83), 0.08f, Wave::Square, 0.3f);
  std::vector<float> second = synth.tone(midiHz(88), 0.3f, Wave::Square, 0.3f);
  synth.envelope(second, 0.001f, 0.1f);
  // Mixing at the current end appends: the buffer grows from 0.08 s to 0.38 s and the second note
  // starts as the first stops.
  Synth::mixInto(s, second, s.size(), 1.0f);
  synth.lowPass(s, 5000.0f);
  return synth.clip("Coin", std::move(s));
}

AudioClipPtr makeFireworks(Synth& synth) {
  std::vector<float> s = synth.glide(600.0f, 2200.0f, 0.7f, Wave::Sine, 0.25f);
  // A decay of 0 holds the whistle level after its attack, up to the short end fade where the bang
  // takes over at 0.7 s.
  synth.envelope(s, 0.05f, 0.0f);
  std::vector<float> bang = synth.noise(1.5f);
  synth.lowPass(bang, 1500.0f);
  synth.envelope(bang, 0.002f, 0.3f);
  Synth::mixInto(s, bang, s.size(), 1.0f);
  for (int i = 0; i < 24; ++i) {  // crackle after the bang
    std::vector<float> spark = synth.noise(0.03f, 0.5f);
    synth.highPass(spark, 4000.0f);
    synth.envelope(spark, 0.001f, 0.008f);
    // Sparks start every 45 ms from 0.9 s to 1.935 s, so the last one ends before the bang's
    // buffer does at 2.2 s.
    Synth::mixInto(s, spark, synth.frames(0.9f + 0.045f * static_cast<float>(i)), 1.0f);
  }
  Synth::normalise(s, 0.9f);
  return synth.clip("Fireworks", std::move(s));
}

// A short, soft tick for buttons: a click of filtered noise with a little pitch under it.
AudioClipPtr makeClick(Synth& synth) {
  std::vector<float> s = synth.tone(1800.0f, 0.06f, Wave::Sine, 0.5f);
  synth.envelope(s, 0.0005f, 0.008f);
  std::vector<float> tick = synth.noise(0.01f, 0.5f);
  synth.highPass(tick, 3000.0f);
  synth.envelope(tick, 0.0002f, 0.002f);
  Synth::mixInto(s, tick, 0, 1.0f);
  Synth::normalise(s, 0.6f);
  return synth.clip("Click", std::move(s));
}

// Air rushing past as a panel slides in: noise swelling and fading, band-limited.
AudioClipPtr makeWhoosh(Synth& synth) {
  std::vector<float> s = synth.noise(0.35f, 0.8f);
  synth.lowPass(s, 2500.0f);
  synth.highPass(s, 400.0f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(s.size());
    // Rises to full gain at 30% of the length, then falls in a straight line: at 65% the gain is
    // 0.35 / 0.7, or one half.
    s[i] *= t < 0.3f ? t / 0.3f : (1.0f - t) / 0.7f;
  }
  Synth::normalise(s, 0.5f);
  return synth.clip("Whoosh", std::move(s));
}

}  // namespace

SoundBank SoundBank::make() {
  // A fresh Synth has a fixed seed, so every call makes the same samples. Adding, removing or
  // reordering a recipe that draws noise changes the noise in those after it.
  Synth synth;
  SoundBank bank;
  bank.engine = engineNote(synth, "Engine", 60.0f, 30, 0.6f);
  bank.idle = engineNote(synth, "Idle", 36.0f, 18, 0.3f);
  bank.high = engineNote(synth, "High", 120.0f, 60, 1.0f);
  bank.nitro = makeHiss(synth);
  bank.skid = makeSkid(synth);
  bank.crash = makeCrash(synth);
  bank.gearChange = makeGearChange(synth);
  bank.countdownBeep = beep(synth, "CountdownBeep", 880.0f, 0.25f);
  bank.go = beep(synth, "Go", 1320.0f, 0.7f);
  bank.coin = makeCoin(synth);
  bank.fireworks = makeFireworks(synth);
  bank.click = makeClick(synth);
  bank.whoosh = makeWhoosh(synth);
  return bank;
}

const SoundBank& SoundBank::shared() {
  static const SoundBank bank = make();
  return bank;
}

}  // namespace dg
