#pragma once
// Wires the level run into a level scene: the run controller with the level list, the
// set-up handler and the opening, the cameras, the riding screen and the standings, the
// finish fireworks and the services the run talks to, all joined to the content pieces
// (tracks, stunt arena, bikes) given in LevelRunParts. Call it inside the scene's
// construction, after the content pieces exist.

namespace dg {

class GameManager;
class Scene;
struct LevelRunParts;

GameManager& buildLevelRun(Scene& scene, const LevelRunParts& parts);

}  // namespace dg
