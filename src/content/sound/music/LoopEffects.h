#pragma once
// Effects for music: a room reverb for a whole loop and an echo for single notes. The reverb
// is run over the loop's last seconds first, without keeping what it gives, so that the
// loop's start hears the tail of its own end: played round and round, the seam cannot be
// heard. An echo is linear, so echoing each note of a part sounds the same as echoing the
// part, and the notes' echoes wrap round the loop with the notes.

#include <vector>

namespace dg::music {

struct ReverbSettings {
  float roomSize = 0.82f;  // how long the room rings, 0 to 1
  float damping = 0.35f;   // how quickly the high tones die in it, 0 to 1
};

// Replaces the loop by its reverberation alone (the wet signal); done in place, as the loop is
// long and a second copy of it would double the memory the music takes while it is made.
void reverberateLoop(std::vector<float>& loop, int rate, const ReverbSettings& settings);

// Appends to a sound its own echoes: repeats `delaySeconds` apart, each `feedback` times the
// last and a little duller, until they fall below a thousandth.
void addEchoes(std::vector<float>& sound, int rate, float delaySeconds, float feedback);

// Brings the piece to a steady loudness with a gentle ceiling: scales it to the given peak,
// rounding off the few loudest moments instead of letting them set the level.
void master(std::vector<float>& mix, float peak);

}  // namespace dg::music
