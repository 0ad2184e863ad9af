#pragma once
// The background music player and the owner of the settings panel's two volume sliders.
// It plays the menu theme or a random riding track on its music source, gives the music
// source the music volume and the scene's effect sounds the effects volume, stores both in
// the profile, and plays the shared button click for every button that carries a
// ButtonClickSound.
//
// The effects volume is applied by the mix to every effect source of the scene (see
// AudioSystem) rather than written into a list of sources: the bike's engine, nitro and
// skid sounds set their own volumes every frame, which would undo a volume written into
// them, and the coin, checkpoint and countdown sounds would otherwise need listing too.
//
// Music is made on first use on a worker thread (DeferredClip), so a track asked for may take
// a moment to start; asking for another meanwhile drops the first. The riding track is
// drawn from a random source of the sound manager's own, so choosing one never changes what
// the game's seeded random numbers give a ride.

#include <random>
#include <string>
#include <vector>

#include "platform/audio/DeferredClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"

namespace dg {

class AudioSource;
class Slider;

class SoundManager : public Behaviour {
 public:
  static inline Ref<SoundManager> instance;

  static constexpr const char* kMainMenu = "MainMenu";
  static constexpr const char* kGamePlay = "GamePlay";

  // Looping, and kept out of the scene's effects volume (followsEffectsVolume off): the music
  // volume is its own.
  Ref<AudioSource> MusicSource;
  DeferredClipPtr MainMenuCLip;
  std::vector<DeferredClipPtr> GamePlayBGSounds;
  // "MainMenu" or "GamePlay": what plays, or is about to.
  std::string MusicID = kMainMenu;
  // The click played for ButtonClickSound buttons.
  Ref<AudioSource> ButtonClick;
  Ref<Slider> SoundSlider;
  Ref<Slider> MusicSlider;

  void awake() override;
  void start() override;

  void PlayMusic(const std::string& MusicID_rev);
  // Bound to the sliders: the music source follows the music slider, the scene's effects
  // follow the sound slider.
  void SetMusicVolume();
  void SetGameVolume();
  // Stores both sliders' values in the profile.
  void SaveSound();
  // Bound to the pause panel's sliders; they change nothing.
  void PauseSetGameVolume() {}
  void PauseSetMusicVolume() {}
  void PlayButtonClick();
  // Restarts the music whenever it has stopped, checking every 5 s of real time. Nothing
  // starts it; it is there for scenes that want it.
  Routine CheckMusicSource_Playing();

  float musicVolume() const { return musicVolume_; }
  float effectsVolume() const { return effectsVolume_; }

 private:
  void LateStart();
  void GetSound();
  Routine playWhenMade(DeferredClipPtr track);

  RoutineHandle waiting_;
  Random trackPick_{std::random_device{}()};
  // The volumes in force; the sliders set them where the scene has sliders.
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};

}  // namespace dg
