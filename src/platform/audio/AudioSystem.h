#pragma once
// Keeps the enabled audio sources of a scene and moves their playback on every frame in real
// time. A sound device, when there is one, mixes what these sources say is playing.
//
// The scene's sounds can be paused as a whole (a paused game): every source then holds its
// place and is not heard, except those that ignore the pause (music, the pause screen's own
// sounds), and resumes where it was. A new scene starts unpaused.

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

  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  // Whether this source is heard and moves on now.
  bool sounds(const AudioSource& source) const;

  ComponentList<AudioSource>& sources() { return sources_; }
  const ComponentList<AudioSource>& sources() const { return sources_; }
  ComponentList<AudioListener>& listeners() { return listeners_; }
  const ComponentList<AudioListener>& listeners() const { return listeners_; }

 private:
  ComponentList<AudioSource> sources_;
  ComponentList<AudioListener> listeners_;
  bool paused_ = false;
};

}  // namespace dg
