#pragma once
// The free-ride scene ("Free Mode UI" followed by the interface variant, 1 and 2): the open
// map, the five player bikes with their riders and direction arrows, the cameras and riding
// screen of the level scene with the free ride's additions (pickup counter, respawn and skip
// buttons, ad-break panel), the pickup pool, the introduction's camera, and the free-ride run
// controller (FreeModeHandler with FreemodeManager and PickupRoute) and free-mode root
// (freemodeondisable) wired to them. Loading it sets Constants::Current_Mode to free ride.
// Data faults refuse the scene with an error naming the file and field.

#include "platform/core/SceneBuild.h"

namespace dg {

class Scene;
class SceneManager;

SceneBuild buildFreeModeScene(Scene& scene);
void registerFreeModeScenes(SceneManager& scenes);

}  // namespace dg
