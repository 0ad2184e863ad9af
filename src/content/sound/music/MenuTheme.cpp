// The main menu's theme: an unhurried tune in D major over electric piano and warm strings,
// a plucked arpeggio and light drums. Intro, verse, chorus, a quiet bridge and a turnaround
// that leads back into the intro.
#include <array>
#include <string_view>

#include "content/sound/music/Pieces.h"
#include "content/sound/music/ScoreWriter.h"

namespace dg::music {

namespace {

// Ties three things together: `kChords` has one entry per bar, `kTune` covers the 24 bars from bar
// 4 on, and the score's length is set from it. At 96 beats a minute, 28 bars of four beats last 70
// seconds.
constexpr int kBars = 28;

constexpr std::array<std::string_view, kBars> kChords = {
    "Dmaj7", "Bm7",  "Gmaj7", "Asus4",                            // intro
    "D",     "A/C#", "Bm",    "G",     "D",   "A/C#", "G",  "A",  // verse
    "Em7",   "G",    "D",     "A",     "Em7", "G",    "Bm", "A",  // chorus
    "Gmaj7", "A",    "F#m7",  "Bm7",                              // bridge
    "Gmaj7", "A",    "D",     "Asus4",                            // turnaround
};

// Bar by bar, from the verse on.
constexpr std::array<std::string_view, 24> kTune = {
    "F#5:1.5 E5:.5 D5:1 A4:1",
    "C#5:1.5 D5:.5 E5:2",
    "D5:1.5 C#5:.5 B4:1 F#4:1",
    "G4:1 A4:1 B4:1 D5:1",
    "F#5:1.5 E5:.5 D5:1 A5:1",
    "G5:1 F#5:.5 E5:.5 E5:2",
    "D5:1 E5:1 F#5:1 G5:1",
    "E5:3 -:1",
    "B5:1 A5:.5 G5:.5 E5:2",
    "D5:.5 E5:.5 G5:1 A5:2",
    "F#5:1 A5:1 D6:1.5 C#6:.5",
    "C#6:1 B5:.5 A5:.5 E5:2",
    "B5:1 A5:.5 G5:.5 E5:1.5 G5:.5",
    "A5:1 B5:1 D6:2",
    "C#6:1 B5:1 F#5:1 A5:1",
    "A5:3 -:1",
    "B4:2 D5:2",
    "C#5:2 E5:2",
    "A5:3 G5:.5 F#5:.5",
    "F#5:4",
    "F#5:1.5 E5:.5 D5:1 B4:1",
    "C#5:1.5 D5:.5 E5:2",
    "D5:4",
    "-:4",
};

// Bars 4 to 11 are the verse and 12 to 19 the chorus; the upper bound is exclusive, so bar 20
// already belongs to the bridge.
bool inVerseOrChorus(int bar) {
  return bar >= 4 && bar < 20;
}

void writeHarmony(Score& score) {
  PartWriter pad(score.add(Instrument::WarmPad, 0.18f, 0.5f), 4);
  PartWriter keys(score.add(Instrument::ElectricPiano, 0.15f, 0.3f), 4);
  PartWriter arp(score.add(Instrument::Pluck, 0.7f, 0.35f, 0.25f), 4);
  PartWriter bass(score.add(Instrument::RoundBass, 0.3f, 0.05f), 4);
  for (int bar = 0; bar < kBars; ++bar) {
    const std::string_view chord = kChords[static_cast<size_t>(bar)];
    const float start = pad.barStart(static_cast<float>(bar));
    pad.chord(start, chordTones(chord, 55), 4.0f, 0.55f);
    // The intro and the bridge breathe: two half-bar chords, the second softer, in place of the
    // syncopated pattern the other bars get.
    if (bar < 4 || (bar >= 20 && bar < 24)) {
      keys.chord(start, chordTones(chord, 60), 2.0f, 0.5f);
      keys.chord(start + 2.0f, chordTones(chord, 60), 2.0f, 0.42f);
    } else {
      keys.rhythmChord(static_cast<float>(bar), "x.....x.....x...", chordTones(chord, 60), 0.5f,
                       1.25f);
    }
    // The eight digits at half a beat each fill the four beats of the bar. The arpeggio enters two
    // bars ahead of the bass, so the intro builds up in steps.
    if (bar >= 2)
      arp.arpeggio(static_cast<float>(bar), chordTones(chord, 67), "01230321", 0.5f,
                   bar >= 20 && bar < 24 ? 0.4f : 0.5f, 1.5f);
    if (bar < 4) continue;
    const int root = chordBass(chord, 38);
    if (bar >= 20 && bar < 24) {
      bass.note(start, static_cast<float>(root), 4.0f, 0.7f);
    } else {
      // These four notes fill the bar end to end: 0 to 1.5, 1.5 to 2, 2 to 3.5 and 3.5 to 4 beats.
      // The last is twelve semitones up, which doubles its frequency.
      bass.note(start, static_cast<float>(root), 1.5f, 0.8f);
      bass.note(start + 1.5f, static_cast<float>(root), 0.5f, 0.55f);
      bass.note(start + 2.0f, static_cast<float>(root), 1.5f, 0.75f);
      bass.note(start + 3.5f, static_cast<float>(root + 12), 0.5f, 0.5f);
    }
  }
}

// Plays every tune bar twice at once, plucked as written and on the bell an octave higher. Entry 0
// lands on bar 4 and entry 23 on bar 27, the last; notes placed beyond that would wrap round and
// sound over the intro.
void writeTune(Score& score) {
  PartWriter lead(score.add(Instrument::Pluck, 1.5f, 0.3f), 4);
  PartWriter sparkle(score.add(Instrument::Bell, 0.06f, 0.45f, 0.3f), 4);
  for (size_t i = 0; i < kTune.size(); ++i) {
    const auto bar = static_cast<float>(i + 4);
    const float velocity = i >= 8 && i < 16 ? 0.85f : 0.75f;  // the chorus sings out
    lead.melody(bar, kTune[i], velocity);
    sparkle.melody(bar, kTune[i], velocity, 12);
  }
}

void writeDrums(Score& score) {
  PartWriter kick(score.add(Instrument::Kick, 0.4f, 0.0f), 4);
  PartWriter clap(score.add(Instrument::Clap, 1.0f, 0.35f), 4);
  PartWriter shaker(score.add(Instrument::Shaker, 0.5f, 0.15f), 4);
  PartWriter crash(score.add(Instrument::Crash, 0.5f, 0.3f), 4);
  // Each fill starts three quarters into its bar, at beat 3, and its lengths add up to one beat,
  // so it ends exactly on the next bar line.
  PartWriter tom(score.add(Instrument::Tom, 0.3f, 0.2f), 4);
  for (int bar = 0; bar < kBars; ++bar) {
    const auto b = static_cast<float>(bar);
    // Placed before the groove test so that the shaker carries on through the bridge, where the
    // other patterns of this loop fall silent.
    if (bar >= 2) shaker.rhythm(b, "oxoxoxoxoxoxoxox", 0.0f, 0.5f);
    const bool groove = inVerseOrChorus(bar) || bar >= 24;
    if (!groove) continue;
    kick.rhythm(b, "x.......x.x.....", 0.0f, 0.85f);
    clap.rhythm(b, "....x.......x...", 0.0f, 0.6f);
    if (bar == 4 || bar == 12 || bar == 24) crash.rhythm(b, "x...............", 0.0f, 0.6f);
  }
  // Tom fills lead into the chorus, the bridge and the intro.
  for (int bar : {11, 19, 27})
    tom.melody(static_cast<float>(bar) + 0.75f, "A2:.25 E2:.25 C2:.5", 0.7f);
}

}  // namespace

Score menuTheme() {
  Score score;
  // The name also seeds the noise when the score is rendered, so renaming the piece changes the
  // grain of its drums.
  score.name = "MainMenuTheme";
  score.tempo = 96.0f;
  score.bars = kBars;
  score.echoBeats = 0.75f;
  score.room = {0.85f, 0.4f};
  // Parts are rendered in the order they are added and draw on one noise sequence; reordering
  // these calls gives noisy drums different samples.
  writeHarmony(score);
  writeTune(score);
  writeDrums(score);
  return score;
}

}  // namespace dg::music
