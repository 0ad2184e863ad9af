#pragma once
// A sound player on an object: a clip played once or looped at a volume and pitch, plus
// one-shot sounds layered on top. Playback advances in real time (sounds go on while the
// game is paused); a clip that is not looped stops by itself at its end, so isPlaying()
// answers the same with or without a sound device. Deactivating the object or disabling
// the source stops it; with playOnAwake it starts again when enabled.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace dg {

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;
  // 0 plays flat, 1 fades with distance from the listener.
  float spatialBlend = 0.0f;

  void play();
  void stop();
  void pause();
  void unPause();
  void playOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);

  bool isPlaying() const { return playing_ && !paused_; }
  // Seconds into the clip.
  float time() const { return position_; }
  void setTime(float seconds) { position_ = seconds < 0 ? 0 : seconds; }

  struct Voice {
    AudioClipPtr clip;
    float volumeScale = 1.0f;
    float position = 0.0f;
  };
  const std::vector<Voice>& oneShots() const { return oneShots_; }

  // Moves playback on by real seconds (the audio system calls this every frame).
  void advance(float realSeconds);

  void onEnable() override;
  void onDisable() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  float position_ = 0.0f;
  std::vector<Voice> oneShots_;
};

}  // namespace dg
