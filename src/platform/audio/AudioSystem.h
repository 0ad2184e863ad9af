#pragma once
// Keeps the enabled audio sources of a scene and moves their playback on every frame in real
// time. A sound device, when there is one, mixes what these sources say is playing.

#include <vector>

#include "platform/core/SceneSystem.h"

namespace dg {

class AudioSource;

class AudioSystem : public SceneSystem {
 public:
  int order() const override { return 300; }
  void frameStep(float dt) override;

  void add(AudioSource& source);
  void remove(AudioSource& source);
  const std::vector<AudioSource*>& sources() const { return sources_; }

 private:
  std::vector<AudioSource*> sources_;
};

}  // namespace dg
