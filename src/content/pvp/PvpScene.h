#pragma once
// The PVP race scene ("PVP Mode UI" followed by the interface variant, 1 and 2): the track of
// the level of Constants::CurrentMultiplayerLevel in its weather and under its weather's sky,
// with the PVP finish on its lap gate, reset and restricted zones and jump slow-down zones;
// the player bikes, the computer riders dressed as the lobby's opponents, the cameras, the
// gameplay canvas (PvpHud) and the race controller with the ten PVP levels of
// data/levels/pvp.json. Data faults (a missing field, a bad index) refuse the scene with an
// error naming the file and field; the scene that was loaded stays.

#include "platform/core/SceneBuild.h"

namespace dg {

class Scene;
class SceneManager;

SceneBuild buildPvpScene(Scene& scene);
void registerPvpScenes(SceneManager& scenes);

}  // namespace dg
