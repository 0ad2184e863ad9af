#pragma once
// Wires the level run into a level scene: the run controller with the level list, the
// set-up handler and the opening, the cameras, the riding screen and the standings, the
// finish fireworks and the services the run talks to, all joined to the content pieces
// (tracks, stunt arena, bikes) given in LevelRunParts. Call it inside the scene's
// construction, after the content pieces exist.

#include <vector>

#include "platform/render/Material.h"

namespace dg {

class GameManager;
class Scene;
class UIManager;
struct LevelHud;
struct LevelRunParts;

GameManager& buildLevelRun(Scene& scene, const LevelRunParts& parts);

// The navigator of a riding scene, whose one canvas is the ride's gameplay canvas, with the
// mud splash, the skies a ride picks from and the coin sound.
UIManager& buildRideNavigator(Scene& scene, const std::vector<MaterialPtr>& skyboxes,
                              const LevelHud& hud);
// The music player of a riding scene, with the game's riding tracks.
void buildRideMusic(Scene& scene);

}  // namespace dg
