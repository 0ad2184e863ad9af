/*
 * Checks the small text notations in which the music is written: names of notes and chords, then
 * lines of melody, rhythm and arpeggio. The writer appends its notes to the part it was given, so
 * the part is cleared between cases. Badly formed text must throw, not yield a wrong note.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "content/sound/music/ScoreWriter.h"

namespace dg::music {
namespace {

TEST(ScoreWriter, ReadsNoteNamesAndChordNames) {
  EXPECT_EQ(pitchOf("C4"), 60);
  EXPECT_EQ(pitchOf("A4"), 69);
  EXPECT_EQ(pitchOf("F#5"), 78);
  EXPECT_EQ(pitchOf("Bb3"), 58);
  EXPECT_EQ(pitchOf("Cb4"), 59) << "C flat is the B below its own C";
  EXPECT_EQ(pitchOf("B#3"), 60);
  for (const char* bad : {"H4", "C", "c4", "C4x", ""})
    EXPECT_THROW(pitchOf(bad), std::invalid_argument) << bad;

  // Each tone takes its first place at or above the given floor, in chord order and unsorted: from
  // 55 up, B is 59, D 62, F sharp 66 and A 57.
  EXPECT_EQ(chordTones("Bm7", 55), (std::vector<int>{59, 62, 66, 57}));
  EXPECT_EQ(chordTones("D", 60), (std::vector<int>{62, 66, 69}));
  EXPECT_EQ(chordTones("Asus4", 60), (std::vector<int>{69, 62, 64}));
  EXPECT_EQ(chordTones("E5", 40), (std::vector<int>{40, 47, 40}));
  EXPECT_EQ(chordBass("A/C#", 38), 49);
  EXPECT_EQ(chordBass("Gmaj7", 38), 43);
  EXPECT_THROW(chordTones("Dblah", 60), std::invalid_argument);
}

TEST(ScoreWriter, WritesMelodiesRhythmsAndArpeggiosOnTheBeatGrid) {
  Part part;
  PartWriter writer(part, 4);
  // Bar 2 of four beats starts at beat 8, and the lengths 1 + 0.5 + 0.5 give the returned end, 10.
  EXPECT_FLOAT_EQ(writer.melody(2, "E5:1 -:.5 G5:.5"), 10.0f);
  ASSERT_EQ(part.notes.size(), 2u);
  EXPECT_FLOAT_EQ(part.notes[0].beat, 8.0f);
  EXPECT_FLOAT_EQ(part.notes[0].pitch, 76.0f);
  EXPECT_FLOAT_EQ(part.notes[1].beat, 9.5f);
  EXPECT_THROW(writer.melody(0, "E5"), std::invalid_argument);

  part.notes.clear();
  // Each character is a quarter of a beat.
  writer.rhythm(1, "X.o.x", 36, 0.8f);
  ASSERT_EQ(part.notes.size(), 3u);
  EXPECT_FLOAT_EQ(part.notes[0].beat, 4.0f);
  EXPECT_FLOAT_EQ(part.notes[0].velocity, 1.0f) << "accented, within the loudest";
  EXPECT_FLOAT_EQ(part.notes[1].beat, 4.5f);
  EXPECT_LT(part.notes[1].velocity, 0.8f) << "soft";
  EXPECT_FLOAT_EQ(part.notes[2].beat, 5.0f);

  part.notes.clear();
  // Spaces take no time, but the dot does.
  writer.arpeggio(0, {60, 64, 67}, "0 1 2 3 .4", 0.5f, 0.6f);
  std::vector<float> pitches;
  for (const ScoreNote& n : part.notes) pitches.push_back(n.pitch);
  EXPECT_EQ(pitches, (std::vector<float>{60, 64, 67, 72, 76})) << "past the top: an octave up";
  EXPECT_FLOAT_EQ(part.notes.back().beat, 2.5f) << "the rest takes its step";
}

}  // namespace
}  // namespace dg::music
