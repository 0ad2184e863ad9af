/*
 * Finds the audio source on start and plays it whenever the PlayEffectSound message arrives.
 */
#include "frontend/TweenSoundEffects.h"

#include "platform/audio/AudioSource.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

void TweenSoundEffects::awake() {
  onMessage("PlayEffectSound", &TweenSoundEffects::PlayEffectSound);
}

void TweenSoundEffects::start() {
  EffectSource = object().getComponent<AudioSource>();
  if (EffectSource) EffectSource->followsEffectsVolume = false;
}

void TweenSoundEffects::PlayEffectSound() {
  // Read anew for each play, so a changed setting counts from the next sound.
  EffectSource->volume = PlayerPrefsManager_Script::_Instance->GetSound_Func();
  EffectSource->play();
}

}  // namespace dg
