#pragma once
// Gives an audio source its clip the first time its screen opens: the game's sounds are
// synthesised on first use, which the menu's start should not wait for. Put it on the
// screen's object before the behaviour that plays the source.

#include <functional>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class AudioSource;

class SoundOnFirstShow : public Behaviour {
 public:
  Ref<AudioSource> source;
  std::function<AudioClipPtr()> clip;

  void onEnable() override;
};

}  // namespace dg
