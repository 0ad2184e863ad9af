#pragma once
// A piece of music as notes on a beat grid, part by part, and its rendering to one seamless
// loop: notes that ring past the end carry on at the start, and the room's reverberation of
// the end is heard at the start, so the piece plays round and round without a seam.

#include <deque>
#include <string>
#include <vector>

#include "content/sound/music/Instruments.h"
#include "content/sound/music/LoopEffects.h"

namespace dg::music {

struct ScoreNote {
  float beat = 0.0f;  // from the start of the piece
  float beats = 1.0f;
  float pitch = 60.0f;
  float velocity = 0.8f;
};

struct Part {
  Instrument instrument = Instrument::ElectricPiano;
  float gain = 1.0f;
  float reverb = 0.2f;  // share of the part sent into the room
  float echo = 0.0f;    // loudness of the first echo of each note (0: none)
  // Ducks under every beat, as dance music makes its pads breathe with the kick drum.
  bool pumped = false;
  std::vector<ScoreNote> notes;
};

struct Score {
  std::string name;
  float tempo = 120.0f;  // beats per minute
  int beatsPerBar = 4;
  int bars = 32;
  float echoBeats = 0.75f;  // time between echoes
  ReverbSettings room;
  float reverbLevel = 1.0f;  // loudness of the room against the dry sound
  std::deque<Part> parts;    // a deque: add() leaves the parts added before where they are

  float beatSeconds() const { return 60.0f / tempo; }
  float seconds() const { return static_cast<float>(bars * beatsPerBar) * beatSeconds(); }
  Part& add(Instrument instrument, float gain, float reverb = 0.2f, float echo = 0.0f);
};

// The piece as mono samples at the given rate, exactly seconds() long, mastered to a steady
// loudness under a ceiling of 0.8.
std::vector<float> renderScore(const Score& score, int rate);

}  // namespace dg::music
