#pragma once
// The PVP race scene ("PVP Mode UI" followed by the interface variant, 1 and 2): the race
// tracks with the PVP finish on their lap gates, reset and restricted zones and jump
// slow-down zones, the player bikes, the computer riders dressed as the lobby's opponents,
// the cameras, the gameplay canvas (PvpHud) and the race controller with the ten PVP levels
// of data/levels/pvp.json, for the level of Constants::CurrentMultiplayerLevel. Data faults
// (a missing field, a bad index) refuse the scene with an error naming the file and field;
// the scene that was loaded stays.

#include "platform/core/SceneBuild.h"

namespace dg {

class Scene;
class SceneManager;

SceneBuild buildPvpScene(Scene& scene);
void registerPvpScenes(SceneManager& scenes);

}  // namespace dg
