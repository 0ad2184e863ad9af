#include "content/sound/music/Score.h"

#include <algorithm>
#include <cmath>

namespace dg::music {

namespace {

constexpr float kCeiling = 0.8f;

// Gain of a pumped part at `seconds` into the piece: down under each beat, back up after.
float pump(float seconds, float beatSeconds) {
  const float inBeat = std::fmod(seconds, beatSeconds) / beatSeconds;
  const float recovered = std::min(1.0f, inBeat / 0.45f);
  return 0.35f + 0.65f * recovered * recovered * (3.0f - 2.0f * recovered);
}

// The name's FNV-1a hash: each piece has its own noise, the same on every run and machine.
uint32_t seedOf(const std::string& name) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

// Adds the sound from frame `at`, carrying on at the loop's start past its end.
void mixWrapped(std::vector<float>& into, const std::vector<float>& sound, size_t at, float gain) {
  size_t to = at % into.size();
  for (size_t from = 0; from < sound.size();) {
    const size_t run = std::min(sound.size() - from, into.size() - to);
    for (size_t i = 0; i < run; ++i) into[to + i] += sound[from + i] * gain;
    from += run;
    to = 0;
  }
}

void renderPart(const Score& score, const Part& part, int rate, Noise& noise,
                std::vector<float>& dry, std::vector<float>& room) {
  const float beat = score.beatSeconds();
  for (const ScoreNote& n : part.notes) {
    std::vector<float> sound =
        playNote(part.instrument, {n.pitch, n.beats * beat, n.velocity}, rate, noise);
    if (part.echo > 0.0f) addEchoes(sound, rate, score.echoBeats * beat, part.echo);
    const float start = n.beat * beat;
    if (part.pumped) {
      for (size_t i = 0; i < sound.size(); ++i)
        sound[i] *= pump(start + static_cast<float>(i) / static_cast<float>(rate), beat);
    }
    const auto at = static_cast<size_t>(std::lround(start * static_cast<float>(rate)));
    mixWrapped(dry, sound, at, part.gain);
    if (part.reverb > 0.0f) mixWrapped(room, sound, at, part.gain * part.reverb);
  }
}

}  // namespace

Part& Score::add(Instrument instrument, float gain, float reverb, float echo) {
  Part& part = parts.emplace_back();
  part.instrument = instrument;
  part.gain = gain;
  part.reverb = reverb;
  part.echo = echo;
  return part;
}

std::vector<float> renderScore(const Score& score, int rate) {
  const auto frames = static_cast<size_t>(std::lround(score.seconds() * static_cast<float>(rate)));
  std::vector<float> dry(frames, 0.0f);
  if (frames == 0) return dry;
  std::vector<float> room(frames, 0.0f);
  Noise noise(seedOf(score.name));
  for (const Part& part : score.parts) renderPart(score, part, rate, noise, dry, room);
  reverberateLoop(room, rate, score.room);
  for (size_t i = 0; i < frames; ++i) dry[i] += room[i] * score.reverbLevel;
  master(dry, kCeiling);
  return dry;
}

}  // namespace dg::music
