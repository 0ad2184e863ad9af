#pragma once
// Short synthesised sounds for the player bike: engine loops at three notes (idle, low,
// high), the engine starting (a note rising to idle), the nitro hiss, a crash thump, a gear
// click and the wheel sounds (a rolling rumble and a skid). Each is made once per process and
// shared.

#include "platform/audio/AudioClip.h"

namespace dg {

struct BikeSoundClips {
  AudioClipPtr idle, low, high, nitro, crash, gear, roll, skid, start;

  static const BikeSoundClips& shared();
};

}  // namespace dg
