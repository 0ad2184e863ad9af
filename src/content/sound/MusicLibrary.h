#pragma once
// The game's music: the main menu's theme and the tracks played while riding, each a little
// over a minute before it loops. They are synthesised when first played, on a worker thread
// (see DeferredClip), so making them never slows the start of the game or a scene; the
// library lives for the process and hands every scene the same clips, so a track still
// playing is never made twice.
//
// Without a sound device (headless runs) nobody hears the music: the silent library gives
// silent clips of each track's name and length instead, made at once and nearly free, so the
// music plays and loops the same for the game's logic.

#include <vector>

#include "platform/audio/DeferredClip.h"

namespace dg {

struct MusicLibrary {
  DeferredClipPtr menuTheme;
  std::vector<DeferredClipPtr> ridingTracks;

  static const MusicLibrary& shared(bool audible);
};

// The sample rate the music is made at.
inline constexpr int kMusicSampleRate = 22050;

}  // namespace dg
