#pragma once
// The announcer of the start countdown: "three", "two", "one" and "go" spoken by the formant
// synthesiser in a man's voice, each word falling in pitch, "go" higher, longer and louder.
// Each word is synthesised on a worker thread (a DeferredClip), so a ride's set-up does not
// wait for the voice; the countdown waits for a word when it speaks it, if need be.

#include <vector>

#include "platform/audio/DeferredClip.h"

namespace dg {

struct CountdownVoice {
  // In countdown order, shared; each word's making is under way once this returns.
  static const std::vector<DeferredClipPtr>& all();
};

}  // namespace dg
