#pragma once
// The background music player. Holds only what the level run needs so far: the instance and
// its music source, which the podium silences and restores.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class AudioSource;

class SoundManager : public Behaviour {
 public:
  static inline Ref<SoundManager> instance;

  Ref<AudioSource> MusicSource;

  void awake() override;
};

}  // namespace dg
