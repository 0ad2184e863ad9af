#pragma once
// Keeps the enabled audio sources of a scene and moves their playback on every frame in real
// time. A sound device, when there is one, mixes what these sources say is playing.

#include <vector>

#include "platform/core/ComponentList.h"
#include "platform/core/SceneSystem.h"

namespace dg {

class AudioSource;
class AudioListener;

class AudioSystem : public SceneSystem {
 public:
  int order() const override { return 300; }
  void frameStep(float dt) override;

  ComponentList<AudioSource>& sources() { return sources_; }
  const ComponentList<AudioSource>& sources() const { return sources_; }
  ComponentList<AudioListener>& listeners() { return listeners_; }
  const ComponentList<AudioListener>& listeners() const { return listeners_; }

 private:
  ComponentList<AudioSource> sources_;
  ComponentList<AudioListener> listeners_;
};

}  // namespace dg
