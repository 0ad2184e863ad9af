#pragma once
// The background music player. Holds only what the level run and the menus need so far: the
// instance, its music source, which the podium silences and restores, and the piece the
// screens ask for ("MainMenu" or "GamePlay"), recorded by PlayMusic until the music exists.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class AudioSource;

class SoundManager : public Behaviour {
 public:
  static inline Ref<SoundManager> instance;

  Ref<AudioSource> MusicSource;
  std::string MusicID = "MainMenu";

  void PlayMusic(const std::string& MusicID_rev) { MusicID = MusicID_rev; }

  void awake() override;
};

}  // namespace dg
