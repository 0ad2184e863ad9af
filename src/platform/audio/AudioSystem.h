#pragma once
// Keeps the enabled audio sources of a scene and moves their playback on every frame in real
// time, and holds the scene's effects volume. A sound device, when there is one, mixes what
// these sources say is playing.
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

  // The player's effects volume in this scene (0 to 1): the mix scales every source that
  // follows it, whatever volume the game gives the source from moment to moment.
  float effectsVolume() const { return effectsVolume_; }
  void setEffectsVolume(float volume);

 private:
  float effectsVolume_ = 1.0f;
  ComponentList<AudioSource> sources_;
  ComponentList<AudioListener> listeners_;
  bool paused_ = false;
};

}  // namespace dg
