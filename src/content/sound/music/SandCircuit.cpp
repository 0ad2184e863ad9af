// A riding track: dance electro in A minor at 128 beats a minute. A four-on-the-floor kick
// with the pads breathing under it, an off-beat bass, sixteenth-note arpeggios, a lead that
// answers itself in echoes, a break with a rising sweep, and a drop.
#include <array>
#include <string_view>

#include "content/sound/music/Pieces.h"
#include "content/sound/music/ScoreWriter.h"

namespace dg::music {

namespace {

// At 128 beats a minute, 36 bars of four beats last 67.5 seconds.
constexpr int kBars = 36;

enum class Section { Intro, Groove, Lead, Break, Drop, Outro };

// Each test relies on the ones before it having failed, so the bounds must stay in rising order.
Section sectionOf(int bar) {
  if (bar < 4) return Section::Intro;
  if (bar < 12) return Section::Groove;
  if (bar < 20) return Section::Lead;
  if (bar < 24) return Section::Break;
  if (bar < 32) return Section::Drop;
  return Section::Outro;
}

constexpr std::array<std::string_view, kBars> kChords = {
    "Am", "F", "C",  "G",                        // intro
    "Am", "F", "C",  "G",  "Am", "F", "C", "G",  // groove
    "F",  "G", "Am", "Am", "F",  "G", "E", "E",  // lead
    "Dm", "F", "Am", "G",                        // break
    "Am", "F", "C",  "G",  "Am", "F", "G", "E",  // drop
    "Am", "F", "C",  "G",                        // outro
};

// Fills bars 12 to 19, one entry a bar; the tune of the drop has the same length so that one loop
// can write both.
constexpr std::array<std::string_view, 8> kLead = {
    "A5:.75 G5:.75 A5:.5 C6:1 A5:1",
    "G5:.75 E5:.75 D5:.5 E5:2",
    "A5:.75 G5:.75 A5:.5 C6:.5 D6:.5 E6:1",
    "D6:.5 C6:.5 A5:3",
    "A5:.75 G5:.75 A5:.5 C6:1 F6:1",
    "E6:.75 D6:.75 B5:.5 G5:2",
    "G#5:1 B5:1 E6:1 D6:1",
    "B5:2 G#5:2",
};

constexpr std::array<std::string_view, 8> kDrop = {
    "E6:.5 E6:.5 D6:.5 C6:.5 D6:1 A5:1",
    "C6:.5 C6:.5 A5:.5 F5:.5 A5:2",
    "G5:.5 G5:.5 C6:.5 E6:.5 D6:1 C6:1",
    "B5:2 D6:2",
    "E6:.5 E6:.5 D6:.5 C6:.5 D6:1 E6:1",
    "F6:1 E6:.5 C6:.5 A5:2",
    "B5:.5 C6:.5 D6:1 G5:2",
    "G#5:2 B5:1 E6:1",
};

void writeHarmony(Score& score) {
  Part& padPart = score.add(Instrument::WarmPad, 0.22f, 0.45f);
  // Makes the renderer dip this part to 0.35 of its level at each beat and bring it back by 45
  // percent of the beat. The dip follows the clock and not the kick's notes, so the pads go on
  // breathing in the break, where the kick rests.
  padPart.pumped = true;
  PartWriter pad(padPart, 4);
  PartWriter arp(score.add(Instrument::Pluck, 0.6f, 0.3f, 0.3f), 4);
  PartWriter bass(score.add(Instrument::SynthBass, 0.3f, 0.0f), 4);
  for (int bar = 0; bar < kBars; ++bar) {
    const auto b = static_cast<float>(bar);
    const std::string_view chord = kChords[static_cast<size_t>(bar)];
    const Section section = sectionOf(bar);
    if (section != Section::Intro && section != Section::Outro)
      pad.chord(pad.barStart(b), chordTones(chord, 57), 4.0f, 0.6f);
    // The arpeggio grows louder through the intro and the break.
    float swell = 0.6f;
    // Both sections start on a multiple of four bars, so the remainder counts 0 to 3 and the level
    // goes 0.35, 0.45, 0.55, 0.65. A section moved off that grid would jump down in the middle of
    // its rise.
    if (section == Section::Intro || section == Section::Break)
      swell = 0.35f + 0.1f * static_cast<float>(bar % 4);
    arp.arpeggio(b, chordTones(chord, 64), "0120 1201 2012 0123", 0.25f, swell, 1.2f);
    if (section == Section::Intro || section == Section::Break) continue;
    const auto root = static_cast<float>(chordBass(chord, 33));
    // These notes lie half way between the kick's strokes, so the two take turns.
    bass.rhythm(b, "..x...x...x...x.", root, 0.85f, 0.4f);
    // Doubles the third bass note of the bar an octave higher, softer and shorter.
    bass.rhythm(b, "..........o.....", root + 12.0f, 0.6f, 0.2f);
  }
}

void writeLead(Score& score) {
  PartWriter lead(score.add(Instrument::SawLead, 0.4f, 0.35f, 0.35f), 4);
  PartWriter stab(score.add(Instrument::Brass, 0.18f, 0.3f), 4);
  for (size_t i = 0; i < 8; ++i) {
    // The lead tune starts at bar 12 and the drop's at bar 24, both sounding an octave below the
    // written notes.
    lead.melody(static_cast<float>(12 + i), kLead[i], 0.8f, -12);
    lead.melody(static_cast<float>(24 + i), kDrop[i], 0.85f, -12);
    const auto bar = static_cast<float>(24 + i);
    stab.rhythmChord(bar, "x..x..x.........", chordTones(kChords[24 + i], 60), 0.7f, 0.4f);
  }
}

void writeDrums(Score& score) {
  PartWriter kick(score.add(Instrument::Kick, 0.32f, 0.0f), 4);
  PartWriter clap(score.add(Instrument::Clap, 1.1f, 0.3f), 4);
  PartWriter hat(score.add(Instrument::OpenHat, 4.0f, 0.1f), 4);
  PartWriter tick(score.add(Instrument::ClosedHat, 6.0f, 0.05f), 4);
  PartWriter crash(score.add(Instrument::Crash, 1.2f, 0.3f), 4);
  PartWriter riser(score.add(Instrument::Riser, 0.6f, 0.3f), 4);
  for (int bar = 0; bar < kBars; ++bar) {
    const auto b = static_cast<float>(bar);
    const Section section = sectionOf(bar);
    // Stands before the section tests, so the off-beat hat runs through the whole piece and keeps
    // time where the kick is silent.
    hat.rhythm(b, "..x...x...x...x.", 0.0f, 0.5f);
    if (bar == 4 || bar == 12 || bar == 24) crash.rhythm(b, "x...............", 0.0f, 0.8f);
    // The sweep fills the last bar of the intro and of the break, four beats or 1.875 s, and stops
    // just as the crash of bar 4 or 24 strikes.
    if (bar == 3 || bar == 23) riser.note(riser.barStart(b), 0.0f, 4.0f, 0.8f);
    if (section == Section::Intro || section == Section::Break) continue;
    kick.rhythm(b, "x...x...x...x...", 0.0f, 0.9f);
    // The outro keeps the kick and hat but drops the clap and tick, thinning out towards the
    // intro.
    if (section == Section::Outro) continue;
    // Two extra claps close bars 7, 15 and 31; bar 23 would match as well but lies in the break,
    // which has been skipped by now.
    clap.rhythm(b, bar % 8 == 7 ? "....x.......x.xx" : "....x.......x...", 0.0f, 0.7f);
    tick.rhythm(b, "xoxoxoxoxoxoxoxo", 0.0f, 0.4f);
  }
}

}  // namespace

Score sandCircuit() {
  Score score;
  score.name = "SandCircuit";
  score.tempo = 128.0f;
  score.bars = kBars;
  // Three quarters of a beat is about 0.35 s and matches the lead's opening notes: the first echo
  // of its A5 arrives just as the G5 begins.
  score.echoBeats = 0.75f;
  score.room = {0.75f, 0.4f};
  writeHarmony(score);
  writeLead(score);
  writeDrums(score);
  return score;
}

}  // namespace dg::music
