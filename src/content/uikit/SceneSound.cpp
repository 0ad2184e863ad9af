/*
 * Builds the sound object of a scene: a music source on the holder, a click source on a child
 * object, and the SoundManager that is handed both together with the clips from the shared music
 * library. Nothing is played here; the manager only receives the name of the music to begin with.
 */
#include "content/uikit/SceneSound.h"

#include <string>

#include "content/sound/MusicLibrary.h"
#include "content/sound/SoundBank.h"
#include "frontend/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace dg {

SoundManager& buildSoundManager(Scene& scene, std::string_view firstMusic) {
  SceneObject& holder = scene.createObject("SoundManager");
  AudioSource& music = holder.addComponent<AudioSource>();
  music.loop = true;
  // Music is kept apart from the effects volume, so the two settings can differ.
  music.followsEffectsVolume = false;
  music.ignoreListenerPause = true;  // it plays on over the pause screen
  SceneObject& clickHolder = scene.createObject("ButtonClick", &holder.node());
  AudioSource& click = clickHolder.addComponent<AudioSource>();
  click.clip = SoundBank::shared().click;

  SoundManager& sound = holder.addComponent<SoundManager>();
  sound.MusicSource = music;
  sound.ButtonClick = click;
  const MusicLibrary& library = MusicLibrary::shared(!Engine::current().application().headless());
  sound.MainMenuCLip = library.menuTheme;
  sound.GamePlayBGSounds = library.ridingTracks;
  // The name is copied into a string, so the caller's text need not outlive this call.
  sound.MusicID = std::string(firstMusic);
  return sound;
}

}  // namespace dg
