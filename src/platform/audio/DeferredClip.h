#pragma once
// A clip made when first asked for, on a worker thread, so that making it (a minute of music
// is synthesised) never holds up a frame. Once made it lives as long as something holds it
// (an audio source playing it); when the last holder lets go its samples are freed, and the
// next request makes it again. A clip given ready-made is kept for good.
//
// Asked for from the main thread only; the maker runs on the worker and must touch nothing
// shared.

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace dg {

class DeferredClip {
 public:
  using Maker = std::function<AudioClipPtr()>;

  DeferredClip(std::string name, Maker make);
  explicit DeferredClip(AudioClipPtr ready);
  // Waits for a making in progress.
  ~DeferredClip();
  DeferredClip(const DeferredClip&) = delete;
  DeferredClip& operator=(const DeferredClip&) = delete;

  const std::string& name() const { return name_; }
  // The clip if it is made, else null; a request that is not yet under way starts it. Never
  // waits.
  AudioClipPtr get();
  // The clip, waiting for it to be made if need be.
  AudioClipPtr wait();
  bool inTheMaking() const { return making_.valid(); }

 private:
  AudioClipPtr take();

  std::string name_;
  Maker make_;
  AudioClipPtr kept_;
  std::weak_ptr<const AudioClip> made_;
  std::future<AudioClipPtr> making_;
};

using DeferredClipPtr = std::shared_ptr<DeferredClip>;

}  // namespace dg
