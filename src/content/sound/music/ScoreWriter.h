#pragma once
// Writing music into a Part in the words musicians use: melodies as note names with lengths,
// chords by name ("Bm7", "A/C#"), and rhythms as a bar of sixteenths.

#include <string_view>
#include <vector>

#include "content/sound/music/Score.h"

namespace dg::music {

// "C4" is middle C (60); "F#5", "Bb3". Throws std::invalid_argument on anything else.
int pitchOf(std::string_view name);

// The tones of a chord named by root, quality and an optional bass after a slash: "D", "Bm",
// "A7", "Em7", "Gmaj7", "Asus4", "Dsus2", "E5", "Cadd9", "A/C#". Each tone is placed in the
// octave from `low` up, so successive chords move little (close voicing). Throws
// std::invalid_argument on a name it does not know.
std::vector<int> chordTones(std::string_view chord, int low);
// The chord's bass note (its root, or the note after the slash) in the octave from `low` up.
int chordBass(std::string_view chord, int low);

class PartWriter {
 public:
  PartWriter(Part& part, int beatsPerBar) : part_(part), beatsPerBar_(beatsPerBar) {}

  float barStart(float bar) const { return bar * static_cast<float>(beatsPerBar_); }

  void note(float beat, float pitch, float beats, float velocity);
  void chord(float beat, const std::vector<int>& pitches, float beats, float velocity);
  // A melody from the start of `bar` (counted from 0): notes as "E5:1 G5:.5 -:.5 C#6:2", a
  // note name (or "-" for a rest) and its length in beats. Returns the beat it ends on.
  // Throws std::invalid_argument on a bad note.
  float melody(float bar, std::string_view line, float velocity = 0.8f, int transpose = 0);
  // One bar of rhythm from the start of `bar`: one character per sixteenth, 'X' accented,
  // 'x' played, 'o' soft, anything else silent. Each hit is held `beats` long.
  void rhythm(float bar, std::string_view steps, float pitch, float velocity, float beats = 0.25f);
  void rhythmChord(float bar, std::string_view steps, const std::vector<int>& pitches,
                   float velocity, float beats = 0.25f);
  // Broken chords from the start of `bar`, one note every `stepBeats`: each digit d of
  // `order` plays tone d of `tones`, an octave higher for each time d goes past the last
  // tone; '.' rests, spaces are ignored. Each note rings `ring` steps.
  void arpeggio(float bar, const std::vector<int>& tones, std::string_view order, float stepBeats,
                float velocity, float ring = 1.0f);

 private:
  Part& part_;
  int beatsPerBar_;
};

}  // namespace dg::music
