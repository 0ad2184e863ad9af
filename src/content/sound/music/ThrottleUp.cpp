// A riding track: driving rock in E minor at 152 beats a minute. Palm-muted guitar riffs,
// a singing lead over the verse and chorus, a breakdown that builds back up, and an outro
// riff with a drum fill that leads into the intro again.
#include <array>
#include <string_view>

#include "content/sound/music/Pieces.h"
#include "content/sound/music/ScoreWriter.h"

namespace dg::music {

namespace {

// kRoots is sized by this. Too few roots would still compile, but the empty names left at the end
// make chordBass throw.
constexpr int kBars = 42;

enum class Section { Intro, Riff, Verse, Chorus, Breakdown, Outro };

// Bars count from 0. The chorus has two ranges, 18 to 25 and 30 to 37, and the breakdown's test
// relies on the earlier ones having taken everything below 26.
Section sectionOf(int bar) {
  if (bar < 2) return Section::Intro;
  if (bar < 10) return Section::Riff;
  if (bar < 18) return Section::Verse;
  if (bar < 26 || (bar >= 30 && bar < 38)) return Section::Chorus;
  if (bar < 30) return Section::Breakdown;
  return Section::Outro;
}

// One root per bar. The 5 is the power chord suffix, not an octave; chordBass reads just the
// letter and its sharp or flat.
constexpr std::array<std::string_view, kBars> kRoots = {
    "E5", "D5",                                      // intro
    "E5", "E5", "C5", "D5", "E5", "E5", "A5", "B5",  // riff
    "E5", "C5", "G5", "D5", "E5", "C5", "A5", "B5",  // verse
    "C5", "D5", "E5", "E5", "C5", "D5", "B5", "B5",  // chorus
    "E5", "C5", "A5", "B5",                          // breakdown
    "C5", "D5", "E5", "E5", "C5", "D5", "B5", "B5",  // chorus again
    "E5", "E5", "C5", "D5",                          // outro
};

// One line per bar, and the lengths in each add up to 4 beats, as in .5 + .5 + .5 + 1.5 + .5 + .5.
// A longer line would overlap the next bar, since each is placed by its bar number.
constexpr std::array<std::string_view, 8> kVerse = {
    "E5:.5 G5:.5 A5:.5 B5:1.5 A5:.5 G5:.5", "E5:1 G5:.5 E5:.5 D5:2",
    "D5:.5 G5:.5 B5:.5 D6:1.5 B5:1",        "A5:1.5 F#5:.5 D5:2",
    "E5:.5 G5:.5 A5:.5 B5:1.5 D6:.5 B5:.5", "C6:1 B5:.5 A5:.5 G5:2",
    "A5:.5 C6:.5 B5:.5 A5:.5 G5:1 E5:1",    "F#5:2 D#5:2",
};

// The closing rest writes no note; it just fills the last bar up to 4 beats.
constexpr std::array<std::string_view, 8> kChorus = {
    "G5:1 E6:1.5 D6:.5 C6:1", "D6:1.5 A5:.5 F#5:2", "G5:1 B5:1 E6:2",   "D6:.5 B5:.5 G5:1 E5:2",
    "G5:1 E6:1.5 D6:.5 C6:1", "D6:1.5 C6:.5 A5:2",  "B5:2 D#6:1 F#5:1", "B5:3 -:1",
};

void writeGuitarAndBass(Score& score) {
  PartWriter muted(score.add(Instrument::MutedChord, 0.7f, 0.1f), 4);
  PartWriter open(score.add(Instrument::PowerChord, 0.4f, 0.25f), 4);
  PartWriter bass(score.add(Instrument::SynthBass, 0.25f, 0.0f), 4);
  for (int bar = 0; bar < kBars; ++bar) {
    const auto b = static_cast<float>(bar);
    const std::string_view chord = kRoots[static_cast<size_t>(bar)];
    // Roots land between 40 and 51: E on 40, D on 50.
    const auto root = static_cast<float>(chordBass(chord, 40));
    switch (sectionOf(bar)) {
      case Section::Intro:
        open.note(open.barStart(b), root, 4.0f, 0.9f);
        // note() takes a beat, not a bar, hence barStart. The `continue` also skips the bass line
        // below, so the intro has no bass.
        continue;
      case Section::Chorus:
        // Hits on beats 0, 2 and 3.5. The last is held 1.75 beats and so rings 1.25 beats into the
        // next bar.
        open.rhythm(b, "X.......x.....x.", root, 0.85f, 1.75f);
        break;
      case Section::Breakdown:
        muted.rhythm(b, "x.o.x.o.x.o.x.o.", root, 0.5f, 0.4f);
        break;
      default:
        muted.rhythm(b, "X.x.x.x.X.x.x.x.", root, 0.8f, 0.4f);
        break;
    }
    // An octave under the guitar. Notes come every half beat and last 0.45, which leaves a small
    // gap between them.
    bass.rhythm(b, "x.x.x.x.x.x.x.x.", root - 12.0f, 0.8f, 0.45f);
  }
}

void writeLead(Score& score) {
  PartWriter lead(score.add(Instrument::SawLead, 0.48f, 0.3f, 0.3f), 4);
  PartWriter high(score.add(Instrument::SquareLead, 0.25f, 0.3f, 0.3f), 4);
  // The start bars 10, 18 and 30 repeat the limits in sectionOf by hand; moving a section means
  // changing both. The lead plays an octave below the written notes and `high` plays them as
  // written, so the second chorus sounds in octaves.
  for (size_t i = 0; i < 8; ++i) {
    lead.melody(static_cast<float>(10 + i), kVerse[i], 0.75f, -12);
    lead.melody(static_cast<float>(18 + i), kChorus[i], 0.85f, -12);
    lead.melody(static_cast<float>(30 + i), kChorus[i], 0.85f, -12);
    high.melody(static_cast<float>(30 + i), kChorus[i], 0.7f);  // the second chorus lifts
  }
}

void writeDrums(Score& score) {
  PartWriter kick(score.add(Instrument::Kick, 0.32f, 0.0f), 4);
  PartWriter snare(score.add(Instrument::Snare, 0.85f, 0.25f), 4);
  PartWriter hat(score.add(Instrument::ClosedHat, 8.0f, 0.1f), 4);
  PartWriter openHat(score.add(Instrument::OpenHat, 5.0f, 0.15f), 4);
  PartWriter crash(score.add(Instrument::Crash, 1.5f, 0.3f), 4);
  PartWriter riser(score.add(Instrument::Riser, 0.5f, 0.3f), 4);
  for (int bar = 0; bar < kBars; ++bar) {
    const auto b = static_cast<float>(bar);
    const Section section = sectionOf(bar);
    // The first bar of every section except the breakdown, which starts at 26 without a crash.
    if (bar == 0 || bar == 2 || bar == 10 || bar == 18 || bar == 30 || bar == 38)
      crash.rhythm(b, "x...............", 0.0f, 0.8f);
    if (section == Section::Intro) {
      kick.rhythm(b, "x...x...x...x...", 0.0f, 0.8f);
      // Bar 1 is a roll into the riff: eighths for two beats, then sixteenths, the last four
      // accented at 0.7 * 1.25 = 0.875.
      snare.rhythm(b, bar == 0 ? "....x.......x..." : "x.x.x.x.xxxxXXXX", 0.0f, 0.7f);
      continue;
    }
    if (section == Section::Breakdown) {
      kick.rhythm(b, "x...x...x...x...", 0.0f, 0.75f);
      // Fills the last bar of the breakdown and ends where the second chorus starts, at bar 30.
      if (bar == 29) riser.note(riser.barStart(b), 0.0f, 4.0f, 0.8f);
      continue;
    }
    kick.rhythm(b, section == Section::Chorus ? "x.x...x.x.x...x." : "x.....x.x.......", 0.0f,
                0.85f);
    // Every fourth bar ends in a fill.
    const bool fill = bar % 4 == 1 || bar == kBars - 1;
    // The sections from the riff on start at bars with bar % 4 == 2, so fills land on the fourth
    // bar of each group, such as 5 and 9 in the riff. Bars 1 and 29 never get here.
    snare.rhythm(b, fill ? "....x.......xxXX" : "....x.......x...", 0.0f, 0.75f);
    if (section == Section::Chorus) {
      openHat.rhythm(b, "..x...x...x...x.", 0.0f, 0.5f);
    } else {
      hat.rhythm(b, "x.x.x.x.x.x.x.x.", 0.0f, 0.6f);
    }
  }
}

}  // namespace

// 42 bars of 4 beats at 152 beats a minute last about 66.3 seconds. beatsPerBar keeps its default
// of 4, which has to match the 4 given to every PartWriter above.
Score throttleUp() {
  Score score;
  score.name = "ThrottleUp";
  score.tempo = 152.0f;
  score.bars = kBars;
  score.echoBeats = 0.75f;
  score.room = {0.6f, 0.5f};
  score.reverbLevel = 0.8f;
  writeGuitarAndBass(score);
  writeLead(score);
  writeDrums(score);
  return score;
}

}  // namespace dg::music
