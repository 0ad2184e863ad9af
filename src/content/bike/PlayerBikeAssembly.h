#pragma once
// Makes a ridable player bike out of a built bike model (BikeModelBuilder): BikeControl set
// from the bike's data (riding buttons as the input source, active controls) and wired to the
// model's body, handlebar, wheels, axles, brake lights, probes, sprays, flames and wheel dust,
// with the engine, nitro, crash and gear sounds in the model's sound holder and the level's
// ground effects; BikeAnimation on each rider figure; BikePosManager and the showroom mover.
// The body gets continuous collision and a frozen roll (released by a crash); it stays
// kinematic as the model made it until a ride releases it. Returns the bike's record with
// every reference the run controllers use filled in.
//
// Call inside the scene builder (or a Scene::ConstructionScope): the bike wakes, builds its
// wheel colliders and publishes BikeControl::Instance when the builder is done, unless its
// root is inactive then (the level scene keeps all but the chosen bike inactive).

#include <vector>

#include "content/bike/BuiltBike.h"
#include "content/data/BikeCatalog.h"
#include "content/data/BikeSpec.h"
#include "state/PlayerBikes_Class.h"

namespace dg {

class GameData;
class Node;
class Scene;

// The surfaces give the wheel dust and sound table (hitGround); the data's own list is
// BikeCatalog::surfaces.
PlayerBikes_Class assemblePlayerBike(Scene& scene, const BuiltBike& model, const BikeSpec& bikeData,
                                     const std::vector<BikeCatalog::Surface>& surfaces);

// Builds the model of `bikeData` with both riders from the game data, and assembles it.
PlayerBikes_Class buildPlayerBike(Scene& scene, Node* parent, const BikeSpec& bikeData,
                                  const GameData& data);

}  // namespace dg
