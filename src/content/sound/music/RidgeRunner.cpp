// A riding track: bright funk in G at 138 beats a minute. A syncopated bass riff that follows
// the chords, a choppy clavinet, a brass tune, a second tune on a hollow lead over a lifting
// chorus, and a drum break before the tune comes back.
#include <array>
#include <string_view>

#include "content/sound/music/Pieces.h"
#include "content/sound/music/ScoreWriter.h"

namespace dg::music {

namespace {

// The sections add up to it: 2 + 8 + 8 + 8 + 4 + 8 bars. At 138 beats a minute that is about 66
// seconds.
constexpr int kBars = 38;

enum class Section { Intro, Groove, Tune, Chorus, Break };

// The order of the tests matters: the tune has two stretches, bars 10 to 17 and 30 to 37, and the
// second must be caught before the chorus and break tests, or it would fall through to the break.
Section sectionOf(int bar) {
  if (bar < 2) return Section::Intro;
  if (bar < 10) return Section::Groove;
  if (bar < 18 || bar >= 30) return Section::Tune;
  if (bar < 26) return Section::Chorus;
  return Section::Break;
}

constexpr std::array<std::string_view, kBars> kChords = {
    "G",  "G",                                 // intro
    "G",  "G", "C", "C", "G",  "G", "D", "C",  // groove
    "G",  "F", "C", "G", "G",  "F", "D", "D",  // tune
    "Em", "C", "G", "D", "Em", "C", "A", "D",  // chorus
    "G",  "G", "F", "D",                       // break
    "G",  "F", "C", "G", "G",  "F", "D", "D",  // tune again
};

// The bass riff as written over G; it moves with each chord's root.
constexpr std::string_view kRiff =
    "G2:.5 -:.25 G2:.25 -:.5 G3:.25 -:.25 G2:.5 -:.25 F3:.25 -:.25 D3:.25 E3:.25 F3:.25";

// Used twice, from bar 10 and from bar 30, over the same eight chords; changing the chords of one
// stretch alone would set the tune against a different harmony there.
constexpr std::array<std::string_view, 8> kTune = {
    "D5:.5 G5:.5 B5:.5 A5:.5 G5:1 -:.5 D5:.5",
    "F5:.5 A5:.5 C6:.5 A5:.5 G5:1 F5:1",
    "E5:.5 G5:.5 C6:1 B5:.5 A5:.5 G5:1",
    "B5:1.5 A5:.5 G5:2",
    "D6:.5 D6:.5 B5:.5 G5:.5 A5:.5 B5:.5 D6:1",
    "C6:.5 A5:.5 F5:1 A5:1 C6:1",
    "D6:1 C6:.5 A5:.5 F#5:1 A5:1",
    "D6:3 -:1",
};

// One entry for each of the chorus bars 18 to 25, every one adding up to four beats.
constexpr std::array<std::string_view, 8> kChorus = {
    "B5:1.5 G5:.5 E5:1 G5:1",
    "C6:1.5 B5:.5 A5:1 G5:1",
    "B5:.5 A5:.5 G5:.5 A5:.5 B5:1 D6:1",
    "A5:3 -:1",
    "E6:1.5 D6:.5 B5:1 G5:1",
    "C6:1 E6:1 D6:1 C6:1",
    "C#6:1.5 B5:.5 A5:1 E5:1",
    "F#5:2 A5:1 D6:1",
};

void writeRhythmSection(Score& score) {
  PartWriter bass(score.add(Instrument::SynthBass, 0.3f, 0.0f), 4);
  PartWriter clav(score.add(Instrument::Clav, 0.17f, 0.15f), 4);
  PartWriter keys(score.add(Instrument::ElectricPiano, 0.14f, 0.3f), 4);
  PartWriter pad(score.add(Instrument::WarmPad, 0.12f, 0.4f), 4);
  const int riffKey = pitchOf("G2");
  for (int bar = 0; bar < kBars; ++bar) {
    const auto b = static_cast<float>(bar);
    const std::string_view chord = kChords[static_cast<size_t>(bar)];
    const Section section = sectionOf(bar);
    // The shift is the distance in semitones from the riff's own G2 to the chord's bass note.
    // Where that bass lies two semitones below G2, the whole riff drops by two and its G3 sounds
    // as F3.
    bass.melody(b, kRiff, 0.85f, chordBass(chord, 38) - riffKey);
    // The bass is written before this test, so it plays through the intro and the break without
    // the chord instruments.
    if (section == Section::Intro || section == Section::Break) continue;
    // None of the six short chords falls on a beat; they sit in the gaps between them.
    clav.rhythmChord(b, "..x..x.x..x..x.x", chordTones(chord, 60), 0.7f, 0.2f);
    if (section == Section::Chorus) {
      // Chords fall on beat 0 and beat 1.5, the first held just until the second begins.
      keys.rhythmChord(b, "x.....x.........", chordTones(chord, 64), 0.6f, 1.5f);
      pad.chord(pad.barStart(b), chordTones(chord, 55), 4.0f, 0.6f);
    }
  }
}

void writeTunes(Score& score) {
  PartWriter horns(score.add(Instrument::Brass, 0.45f, 0.3f, 0.2f), 4);
  PartWriter lead(score.add(Instrument::SquareLead, 0.42f, 0.3f, 0.3f), 4);
  PartWriter octave(score.add(Instrument::Brass, 0.22f, 0.3f), 4);
  // Eight is the length of both tune tables, and the offsets 10, 18 and 30 are the first bars of
  // the sections that `sectionOf` gives; move a section and these must move with it.
  for (size_t i = 0; i < 8; ++i) {
    horns.melody(static_cast<float>(10 + i), kTune[i], 0.8f, -12);
    lead.melody(static_cast<float>(18 + i), kChorus[i], 0.8f, -12);
    horns.melody(static_cast<float>(30 + i), kTune[i], 0.85f, -12);
    // The horns play the tune an octave below the written notes, this part as written, so the
    // return sounds in octaves.
    octave.melody(static_cast<float>(30 + i), kTune[i], 0.7f);  // the tune's return doubles up
  }
}

void writeDrums(Score& score) {
  PartWriter kick(score.add(Instrument::Kick, 0.24f, 0.0f), 4);
  PartWriter snare(score.add(Instrument::Snare, 0.8f, 0.25f), 4);
  PartWriter hat(score.add(Instrument::ClosedHat, 7.0f, 0.1f), 4);
  PartWriter crash(score.add(Instrument::Crash, 1.3f, 0.3f), 4);
  // Each run starts half way through its bar, rests one beat, then plays four quarter-beat notes
  // that end on the bar line. Bar 37 is the last, so its run leads round to the loop's start.
  PartWriter tom(score.add(Instrument::Tom, 0.35f, 0.2f), 4);
  for (int bar = 0; bar < kBars; ++bar) {
    const auto b = static_cast<float>(bar);
    // Marks the first bar of the groove, the tune, the chorus and the tune's return; the break
    // comes in without a crash.
    if (bar == 2 || bar == 10 || bar == 18 || bar == 30)
      crash.rhythm(b, "x...............", 0.0f, 0.8f);
    kick.rhythm(b, "x..x..x...x..x..", 0.0f, 0.85f);
    snare.rhythm(b, "....X..o.o..X..o", 0.0f, 0.75f);
    // Eight strokes a bar in the break instead of sixteen thin it out while kick and snare carry
    // on.
    hat.rhythm(b, sectionOf(bar) == Section::Break ? "x.x.x.x.x.x.x.x." : "xoxoxoxoxoxoxoxo", 0.0f,
               0.5f);
  }
  // Tom runs lead into each new part.
  for (int bar : {9, 17, 25, 29, 37})
    tom.melody(static_cast<float>(bar) + 0.5f, "-:1 E3:.25 C3:.25 A2:.25 F2:.25", 0.7f);
}

}  // namespace

Score ridgeRunner() {
  Score score;
  score.name = "RidgeRunner";
  score.tempo = 138.0f;
  score.bars = kBars;
  score.echoBeats = 0.5f;
  score.room = {0.65f, 0.45f};
  // Scales the reverberation of the whole piece on top of each part's own share: the horns' 0.3
  // becomes 0.27.
  score.reverbLevel = 0.9f;
  writeRhythmSection(score);
  writeTunes(score);
  writeDrums(score);
  return score;
}

}  // namespace dg::music
