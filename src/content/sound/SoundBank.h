#pragma once
// Every sound effect of the game, made in code once (on first use) and shared. The engine
// notes loop seamlessly and are meant to be played looping with the pitch following the
// engine (pitch 1 is idle revs); the nitro hiss and the skid loop too. The rest are
// one-shots. The music is made apart, in the background (MusicLibrary).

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
  AudioClipPtr click;   // a button pressed
  AudioClipPtr whoosh;  // a panel sliding in

  static const SoundBank& shared();
  static SoundBank make();
};

}  // namespace dg
