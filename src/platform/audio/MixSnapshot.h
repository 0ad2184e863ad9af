#pragma once
// What the sound device should be playing, taken once a frame from the scenes' audio
// sources and handed to the mixer on the audio thread: one voice per playing clip and per
// one-shot, with where the game has it, its pitch and its left and right gains (volume, the
// scene's effects volume, distance fade and pan already applied). Muted and silent sources,
// and those held by a paused scene, are left out.

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace dg {

class SceneManager;

struct MixVoice {
  uint64_t key = 0;  // the same playback keeps the same key from frame to frame
  AudioClipPtr clip;
  double position = 0.0;  // seconds into the clip
  float pitch = 1.0f;
  float gainLeft = 1.0f;
  float gainRight = 1.0f;
  bool loop = false;
};

struct MixSnapshot {
  std::vector<MixVoice> voices;

  static MixSnapshot of(SceneManager& scenes);
};

}  // namespace dg
