#pragma once
// A sound: interleaved float samples at a sample rate. Clips are shared assets, synthesised
// by the game's content code.

#include <memory>
#include <string>
#include <vector>

namespace dg {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;

  float length() const {
    return channels > 0 && sampleRate > 0
               ? static_cast<float>(samples.size() / static_cast<size_t>(channels)) / sampleRate
               : 0.0f;
  }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace dg
