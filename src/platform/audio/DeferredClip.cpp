/*
 * Turns an asynchronous making into a clip that can be polled with get() or blocked on with
 * wait(). Both collect the result through take(), which leaves only a weak reference behind.
 */
#include "platform/audio/DeferredClip.h"

#include <chrono>
#include <utility>

namespace dg {

DeferredClip::DeferredClip(std::string name, Maker make)
    : name_(std::move(name)), make_(std::move(make)) {}

DeferredClip::DeferredClip(AudioClipPtr ready)
    : name_(ready ? ready->name : std::string()), kept_(std::move(ready)) {}

DeferredClip::~DeferredClip() {
  if (making_.valid()) making_.wait();
}

AudioClipPtr DeferredClip::get() {
  if (kept_) return kept_;
  if (AudioClipPtr made = made_.lock()) return made;
  if (!make_) return nullptr;
  if (!making_.valid()) {
    making_ = std::async(std::launch::async, make_);
    return nullptr;
  }
  if (making_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  return take();
}

AudioClipPtr DeferredClip::wait() {
  if (AudioClipPtr ready = get()) return ready;
  // No future after get() means there is no maker, or it has just yielded null.
  if (!making_.valid()) return nullptr;
  making_.wait();
  return take();
}

AudioClipPtr DeferredClip::take() {
  // Taking the result invalidates the future, so a later request can start a fresh making once
  // made_ has expired.
  AudioClipPtr made = making_.get();
  made_ = made;
  return made;
}

}  // namespace dg
