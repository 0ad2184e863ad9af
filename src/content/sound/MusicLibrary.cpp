/*
 * Builds the music library in two forms from one list of composer functions. A track function,
 * audible or silent, is handed to make, which applies it to each composer, so both forms hold the
 * same tracks in the same order. One form leaves rendering to a callback; the other fills its
 * clips with zeros at once.
 */
#include "content/sound/MusicLibrary.h"

#include <memory>
#include <utility>

#include "content/sound/music/Pieces.h"

namespace dg {

namespace {

using Composer = music::Score (*)();

// Silence at a tenth of a second per sample: the track's length at next to no memory.
constexpr int kSilentSampleRate = 10;

// Composes here only to learn the name. The callback captures just the function pointer and
// composes again when run, so the score need not be kept until then.
DeferredClipPtr audible(Composer compose) {
  const music::Score score = compose();
  return std::make_shared<DeferredClip>(score.name, [compose] {
    const music::Score piece = compose();
    auto clip = std::make_shared<AudioClip>();
    clip->name = piece.name;
    clip->sampleRate = kMusicSampleRate;
    clip->samples = music::renderScore(piece, kMusicSampleRate);
    return AudioClipPtr(std::move(clip));
  });
}

DeferredClipPtr silent(Composer compose) {
  const music::Score score = compose();
  auto clip = std::make_shared<AudioClip>();
  clip->name = score.name;
  clip->sampleRate = kSilentSampleRate;
  // The cast drops any part sample: a score of 64.25 s gives 642 samples.
  clip->samples.assign(static_cast<size_t>(score.seconds() * kSilentSampleRate), 0.0f);
  return std::make_shared<DeferredClip>(std::move(clip));
}

MusicLibrary make(DeferredClipPtr (*track)(Composer)) {
  MusicLibrary library;
  library.menuTheme = track(music::menuTheme);
  for (Composer riding : {music::throttleUp, music::sandCircuit, music::ridgeRunner})
    library.ridingTracks.push_back(track(riding));
  return library;
}

}  // namespace

const MusicLibrary& MusicLibrary::shared(bool audibleMusic) {
  // Each form is built on the first request for it, once even if threads race.
  if (audibleMusic) {
    static const MusicLibrary heard = make(audible);
    return heard;
  }
  static const MusicLibrary unheard = make(silent);
  return unheard;
}

}  // namespace dg
