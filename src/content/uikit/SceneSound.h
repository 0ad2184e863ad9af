#pragma once
// The scene's SoundManager with what it plays: a looping music source, the button click and
// the game's music (MusicLibrary; silent where there is no sound device), starting on the
// given music ("MainMenu" in the menus, "GamePlay" in the ride scenes) 0.2 s after the scene
// opens. Call it inside the scene's construction.

#include <string_view>

namespace dg {

class Scene;
class SoundManager;

SoundManager& buildSoundManager(Scene& scene, std::string_view firstMusic);

}  // namespace dg
