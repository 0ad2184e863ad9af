#pragma once
// Wires the level run into a level scene: the run controller with the level list, the
// set-up handler and the opening, the cameras, the riding screen and the standings, the
// finish fireworks and the services the run talks to, all joined to the content pieces
// (tracks, stunt arena, bikes) given in LevelRunParts. Call it inside the scene's
// construction, after the content pieces exist.

#include <vector>

#include "content/hud/RideScreens.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace dg {

class GameManager;
class GamePlayLoadingGo;
class Scene;
class SceneObject;
class UIManager;
struct LevelHud;
struct LevelRunParts;

// Where the level run rides: a level scene of its own (no navigator given: it gets one of its
// own and the riding music), or the menu scene, whose navigator and music serve the ride.
struct RideHost {
  Ref<UIManager> menuNavigator;
  RideExits exits = RideExits::throughLoadingScene();
};

// What a scene hosting several rides switches between them: the opening, the ride's sun and
// its quit panel.
struct LevelRide {
  Ref<GamePlayLoadingGo> opening;
  Ref<SceneObject> sun;
  Ref<SceneObject> exitPanel;
};

// The level run of a level scene: a new run controller with the level list, fitted as below,
// which sets the ride up 0.5 s after the scene opens.
GameManager& buildLevelRun(Scene& scene, const LevelRunParts& parts);
// Fits a run controller (on its own object, with its level list) with the opening, the
// cameras, the riding screen and the standings, the fireworks and the services of the host.
LevelRide fitLevelRun(Scene& scene, GameManager& manager, const LevelRunParts& parts,
                      const RideHost& host);

// The navigator of a riding scene, whose one canvas is the ride's gameplay canvas, with the
// mud splash, the skies a ride picks from and the coin sound.
UIManager& buildRideNavigator(Scene& scene, const std::vector<MaterialPtr>& skyboxes,
                              const LevelHud& hud);
// Gives a navigator the ride's gameplay canvas, mud splash, skies and coin sound.
void wireRideNavigator(UIManager& navigator, Scene& scene, const std::vector<MaterialPtr>& skyboxes,
                       const LevelHud& hud);
// The music player of a riding scene, with the game's riding tracks.
void buildRideMusic(Scene& scene);

}  // namespace dg
