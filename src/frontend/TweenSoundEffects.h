#pragma once
// Plays its object's sound once at the player's stored effects volume, when a tween or an
// animation event calls PlayEffectSound. As it sets that volume itself, its source is kept
// out of the scene's effects volume (which would apply the setting twice).

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class AudioSource;

class TweenSoundEffects : public Behaviour {
 public:
  Ref<AudioSource> EffectSource;

  void awake() override;
  void start() override;
  void PlayEffectSound();
};

}  // namespace dg
