#pragma once
// The music's instruments. Each renders one note as mono samples from the moment it is struck,
// its ring after release included, at the given sample rate. Pitch is a MIDI note number
// (60 is middle C; fractions bend it); the drums take it only where they are tuned (toms).
// Velocity (0 to 1) sets loudness and, as on real instruments, brightness.

#include <vector>

#include "content/sound/music/Oscillators.h"

namespace dg::music {

enum class Instrument {
  // Tuned.
  ElectricPiano,  // a soft bell-like electric piano, for chords
  WarmPad,        // slow detuned strings of saws, for held chords
  Pluck,          // a plucked string
  Bell,           // a glassy bell, for sparkle over melodies
  SynthBass,      // a punchy filtered bass
  RoundBass,      // a soft, round bass
  SawLead,        // a singing lead with vibrato
  SquareLead,     // a hollow lead with vibrato
  PowerChord,     // an overdriven guitar playing root, fifth and octave
  MutedChord,     // the same guitar, palm-muted
  Brass,          // a brassy stab that swells and bites
  Clav,           // a funky percussive keyboard
  // Drums.
  Kick,
  Snare,
  Clap,
  ClosedHat,
  OpenHat,
  Crash,
  Shaker,
  Tom,
  Riser,  // a rising rush of noise over the note's length, for build-ups
};

struct NoteSound {
  float pitch = 60.0f;
  float seconds = 0.5f;  // how long the note is held
  float velocity = 0.8f;
};

std::vector<float> playNote(Instrument instrument, const NoteSound& note, int rate, Noise& noise);

bool isDrum(Instrument instrument);

}  // namespace dg::music
