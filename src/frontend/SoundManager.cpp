/*
 * Plays the music for the current MusicID and carries the two volumes between the profile, the
 * sliders and the audio. LateStart() runs 0.2 s after start() and begins the music, listens for
 * button clicks and loads the stored volumes. Where a slider exists it is the source of its
 * volume: the setters read it before they apply anything.
 */
#include "frontend/SoundManager.h"

#include "frontend/ButtonClickSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg {

namespace {
constexpr float kLateStartDelay = 0.2f;
constexpr float kMusicCheckSeconds = 5.0f;
}  // namespace

void SoundManager::awake() {
  instance = this;
  onMessage("LateStart", &SoundManager::LateStart);
}

void SoundManager::start() {
  invoke("LateStart", kLateStartDelay);
}

void SoundManager::LateStart() {
  PlayMusic(MusicID);
  ButtonClickSound::ButtonCLickSound_Event.add(this, &SoundManager::PlayButtonClick);
  GetSound();
}

void SoundManager::GetSound() {
  const PlayerPrefsManager_Script& profile = *PlayerPrefsManager_Script::_Instance;
  effectsVolume_ = profile.GetSound_Func();
  musicVolume_ = profile.GetMusic_Func();
  // The sliders take the stored values before the setters below read them back; the other way
  // round, their old positions would replace the profile's volumes. Setting them without notice
  // keeps change handlers from running.
  if (SoundSlider) SoundSlider->setValueWithoutNotify(effectsVolume_);
  if (MusicSlider) MusicSlider->setValueWithoutNotify(musicVolume_);
  SetMusicVolume();
  SetGameVolume();
}

void SoundManager::PlayMusic(const std::string& MusicID_rev) {
  MusicID = MusicID_rev;
  DeferredClipPtr track;
  if (MusicID == kMainMenu) {
    track = MainMenuCLip;
  } else if (MusicID == kGamePlay) {
    if (GamePlayBGSounds.empty()) {
      log().error("Gameplay BG sounds Not Assigned");
      return;
    }
    // Drawn anew on each call, so asking for gameplay music again may bring another track.
    const int pick = trackPick_.range(0, static_cast<int>(GamePlayBGSounds.size()));
    track = GamePlayBGSounds[static_cast<size_t>(pick)];
  } else {
    // An unknown ID leaves the music that is playing, and a pending wait, untouched.
    return;
  }
  // Otherwise an earlier track, finished late, would replace the one asked for now.
  stopRoutine(waiting_);
  AudioClipPtr ready = track ? track->get() : nullptr;
  if (track && !ready) {
    waiting_ = startRoutine(playWhenMade(track));
    return;
  }
  MusicSource->clip = ready;
  MusicSource->play();
}

// The track is taken by value so that it stays alive while the routine waits for its clip.
Routine SoundManager::playWhenMade(DeferredClipPtr track) {
  AudioClipPtr made;
  co_await waitUntil([&] { return (made = track->get()) != nullptr; });
  MusicSource->clip = made;
  MusicSource->play();
}

void SoundManager::SetMusicVolume() {
  if (MusicSlider) musicVolume_ = MusicSlider->value();
  if (MusicSource) MusicSource->volume = musicVolume_;
}

void SoundManager::SetGameVolume() {
  if (SoundSlider) effectsVolume_ = SoundSlider->value();
  scene().system<AudioSystem>().setEffectsVolume(effectsVolume_);
}

void SoundManager::SaveSound() {
  // Both sliders are read first, so what is saved is what the player sees and hears.
  SetMusicVolume();
  SetGameVolume();
  PlayerPrefsManager_Script::_Instance->SetSound_Func(musicVolume_, effectsVolume_);
}

void SoundManager::PlayButtonClick() {
  if (ButtonClick) ButtonClick->play();
}

Routine SoundManager::CheckMusicSource_Playing() {
  for (;;) {
    // During a wait the silence is expected; calling PlayMusic() then would drop that wait and
    // might pick another track.
    if (!MusicSource->isPlaying() && !isRunning(waiting_)) PlayMusic(MusicID);
    co_await waitRealSeconds(kMusicCheckSeconds);
  }
}

}  // namespace dg
