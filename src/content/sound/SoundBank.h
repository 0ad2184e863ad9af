#pragma once
// Every sound of the game, made in code once (on first use) and shared. The engine notes
// loop seamlessly and are meant to be played looping with the pitch following the engine
// (pitch 1 is idle revs); the nitro hiss, the skid and both music tracks loop too. The rest
// are one-shots.

#include "platform/audio/AudioClip.h"

namespace dg {

struct SoundBank {
  AudioClipPtr engine;  // the running engine, mid revs
  AudioClipPtr idle;    // the engine ticking over
  AudioClipPtr high;    // the engine near the limiter
  AudioClipPtr nitro;   // boost hiss
  AudioClipPtr skid;    // tyre scrub
  AudioClipPtr crash;
  AudioClipPtr gearChange;
  AudioClipPtr countdownBeep;  // each of 3, 2, 1
  AudioClipPtr go;
  AudioClipPtr coin;
  AudioClipPtr fireworks;
  AudioClipPtr menuMusic;
  AudioClipPtr raceMusic;

  static const SoundBank& shared();
  static SoundBank make();
};

}  // namespace dg
