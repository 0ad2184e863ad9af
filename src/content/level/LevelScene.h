#pragma once
// The level scene of race, knockout and stunt rides ("Levels Scene UI" followed by the
// interface variant, 1 and 2): the three race tracks with their finish gates, reset and
// restricted zones, jump slow-down zones and walkable road, the player bikes, the computer
// riders, and the level run wired to them, for the level list of Constants::Current_Mode.
// Data faults (a missing field, a bad index, a mode without levels) refuse the scene with an
// error naming the file and field; the scene that was loaded stays.

#include "platform/core/SceneBuild.h"

namespace dg {

class Scene;
class SceneManager;

SceneBuild buildLevelScene(Scene& scene);
void registerLevelScenes(SceneManager& scenes);

}  // namespace dg
