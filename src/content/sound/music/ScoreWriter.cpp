/*
 * Turns note names, chord names and step strings into ScoreNotes appended to one Part. readNote
 * eats the note from the front of a string_view, and its callers then interpret what is left as an
 * octave or a chord suffix. All PartWriter methods end in note(), which counts beats from the
 * start of the piece; bars become beats through barStart(). Notes are stored in call order, not
 * sorted by beat, and a bad name in a melody throws after the notes before it have been written.
 */
#include "content/sound/music/ScoreWriter.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace dg::music {

namespace {

struct Quality {
  std::string_view suffix;
  // Semitones above the root. chordTones folds them into one octave, so the 14 of "add9" sounds as
  // a 2.
  std::vector<int> intervals;
};

// Longest suffixes first, so "m7" is not read as "m".
const std::vector<Quality>& qualities() {
  static const std::vector<Quality> table = {
      {"maj7", {0, 4, 7, 11}}, {"add9", {0, 4, 7, 14}}, {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},     {"m7", {0, 3, 7, 10}},   {"7", {0, 4, 7, 10}},
      {"m", {0, 3, 7}},        {"5", {0, 7, 12}},       {"", {0, 4, 7}},
  };
  return table;
}

// Reads a note letter with its sharp or flat from the front of `text`: semitones above the C
// of its octave (-1 for C flat, 12 for B sharp).
int readNote(std::string_view& text) {
  static constexpr int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.empty() || text[0] < 'A' || text[0] > 'G')
    throw std::invalid_argument("not a note name: '" + std::string(text) + "'");
  int pc = kLetters[text[0] - 'A'];
  text.remove_prefix(1);
  if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
    pc += text[0] == '#' ? 1 : -1;
    text.remove_prefix(1);
  }
  return pc;
}

// The first pitch of that class at or above `low`. C++ remainders keep the sign, hence the second
// + 12: class 2 from 40 gives -38 % 12 = -2, then 10, so 50.
int placeFrom(int pitchClass, int low) {
  return low + ((pitchClass - low) % 12 + 12) % 12;
}

// A result of 0 means no note at all; accents are capped at 1, the loudest velocity.
float velocityOf(char step, float velocity) {
  switch (step) {
    case 'X':
      return std::min(1.0f, velocity * 1.25f);
    case 'x':
      return velocity;
    case 'o':
      return velocity * 0.55f;
    default:
      return 0.0f;
  }
}

}  // namespace

int pitchOf(std::string_view name) {
  std::string_view rest = name;
  const int semitones = readNote(rest);
  int octave = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
  // Both tests are needed: the first catches a missing octave, the second anything after it, as in
  // "C4x".
  if (error != std::errc() || end != rest.data() + rest.size())
    throw std::invalid_argument("not a note name: '" + std::string(name) + "'");
  // "F#5" gives 12 * 6 + 6 = 78, and "Cb4" gives 59, just below middle C.
  return 12 * (octave + 1) + semitones;
}

std::vector<int> chordTones(std::string_view chord, int low) {
  std::string_view rest = chord.substr(0, chord.find('/'));
  const int root = readNote(rest);
  for (const Quality& q : qualities()) {
    // The whole remainder has to match, so the empty suffix fits only a bare root, a major triad.
    if (rest != q.suffix) continue;
    std::vector<int> tones;
    // Tones keep the order of the intervals, not of pitch: "A" from 60 gives 69, 61, 64, so tone 0
    // is the root.
    for (int interval : q.intervals) tones.push_back(placeFrom(root + interval, low));
    return tones;
  }
  throw std::invalid_argument("unknown chord: '" + std::string(chord) + "'");
}

int chordBass(std::string_view chord, int low) {
  const size_t slash = chord.find('/');
  std::string_view bass = slash == std::string_view::npos ? chord : chord.substr(slash + 1);
  // Only the leading note is read; a chord's quality is neither used nor checked here.
  return placeFrom(readNote(bass), low);
}

void PartWriter::note(float beat, float pitch, float beats, float velocity) {
  part_.notes.push_back({beat, beats, pitch, velocity});
}

void PartWriter::chord(float beat, const std::vector<int>& pitches, float beats, float velocity) {
  for (int p : pitches) note(beat, static_cast<float>(p), beats, velocity);
}

float PartWriter::melody(float bar, std::string_view line, float velocity, int transpose) {
  float beat = barStart(bar);
  while (!line.empty()) {
    const size_t space = line.find(' ');
    std::string_view token = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    if (token.empty()) continue;
    const size_t colon = token.find(':');
    if (colon == std::string_view::npos)
      throw std::invalid_argument("a note without its length: '" + std::string(token) + "'");
    const float beats = std::stof(std::string(token.substr(colon + 1)));
    const std::string_view name = token.substr(0, colon);
    if (name != "-") note(beat, static_cast<float>(pitchOf(name) + transpose), beats, velocity);
    // Rests move the beat on too. Nothing checks that a line fills its bar.
    beat += beats;
  }
  return beat;
}

void PartWriter::rhythm(float bar, std::string_view steps, float pitch, float velocity,
                        float beats) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const float v = velocityOf(steps[i], velocity);
    if (v > 0.0f) note(barStart(bar) + 0.25f * static_cast<float>(i), pitch, beats, v);
  }
}

void PartWriter::rhythmChord(float bar, std::string_view steps, const std::vector<int>& pitches,
                             float velocity, float beats) {
  for (int p : pitches) rhythm(bar, steps, static_cast<float>(p), velocity, beats);
}

void PartWriter::arpeggio(float bar, const std::vector<int>& tones, std::string_view order,
                          float stepBeats, float velocity, float ring) {
  // Also keeps the modulo by `count` below from dividing by zero.
  if (tones.empty()) return;
  const int count = static_cast<int>(tones.size());
  float beat = barStart(bar);
  for (char c : order) {
    if (c == ' ') continue;
    if (c >= '0' && c <= '9') {
      const int d = c - '0';
      // With three tones, digit 4 plays tone 1 an octave up.
      note(beat, static_cast<float>(tones[static_cast<size_t>(d % count)] + 12 * (d / count)),
           stepBeats * ring, velocity);
    }
    beat += stepBeats;
  }
}

}  // namespace dg::music
