#pragma once
// The announcer of the start countdown: "three", "two", "one" and "go" spoken by the formant
// synthesiser in a man's voice, each word falling in pitch, "go" higher, longer and louder.
// Made once on first use and shared, in countdown order.

#include <vector>

#include "platform/audio/AudioClip.h"

namespace dg {

struct CountdownVoice {
  static const std::vector<AudioClipPtr>& all();
};

}  // namespace dg
