#pragma once
// A sound player on an object: a clip played once or looped at a volume and pitch, plus
// one-shot sounds layered on top. Playback advances in real time (sounds go on while the
// game is paused); a clip that is not looped stops by itself at its end, so isPlaying()
// answers the same with or without a sound device. Deactivating the object or disabling
// the source stops it; with playOnAwake it starts again when enabled.

#include <cstdint>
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
  // Whether the player's effects volume of the scene (AudioSystem) scales this source. The
  // music, which has a volume setting of its own, and sources that set a stored volume
  // themselves leave it.
  bool followsEffectsVolume = true;
  // 0 plays flat, 1 fades with distance from the listener (and pans to its side).
  float spatialBlend = 0.0f;
  // Full volume within minDistance, then falling as minDistance / distance; silent beyond
  // maxDistance.
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  // Plays on while the scene's sounds are paused (see AudioSystem).
  bool ignoreListenerPause = false;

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
    uint64_t id = 0;  // unique per one-shot, so the mixer can follow it
  };
  const std::vector<Voice>& oneShots() const { return oneShots_; }
  // Grows each time play() starts the clip again, so the mixer restarts it too.
  uint64_t playCount() const { return playCount_; }

  // Moves playback on by real seconds (the audio system calls this every frame).
  void advance(float realSeconds);

  void onEnable() override;
  void onDisable() override;
  void leaveSceneSystems() override;
  void joinSceneSystems() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  float position_ = 0.0f;
  uint64_t playCount_ = 0;
  std::vector<Voice> oneShots_;
};

}  // namespace dg
