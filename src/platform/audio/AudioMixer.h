#pragma once
// Mixes voices into interleaved stereo floats at the device's rate. It follows snapshots of
// what should play: a voice it already plays keeps its own cursor (so sound runs smoothly
// between frames) and moves toward the new pitch and gains over one buffer; it jumps to the
// game's position only when the two differ by more than a fifth of a second (the game set
// the time). New voices start at the game's position; voices missing from a snapshot fade
// out within a few milliseconds instead of clicking. Clips are resampled with linear
// interpolation; mono clips play on both sides. Runs on the audio thread; it takes no locks.

#include <vector>

#include "platform/audio/MixSnapshot.h"

namespace dg {

class AudioMixer {
 public:
  explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

  void follow(MixSnapshot snapshot);
  // Writes frames of stereo into out (2 floats per frame), replacing what was there.
  void mix(float* out, int frames);
  int voiceCount() const { return static_cast<int>(playing_.size()); }

 private:
  struct Playing {
    MixVoice target;
    double cursor = 0.0;  // frames into the clip
    float left = 0.0f, right = 0.0f;
    bool leaving = false;
    bool finished = false;
  };
  void mixVoice(Playing& p, float* out, int frames) const;

  int sampleRate_;
  std::vector<Playing> playing_;
};

}  // namespace dg
