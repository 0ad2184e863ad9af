#pragma once
// Makes a ridable player bike: a bike model plus a rigid body of the bike's mass with a chassis
// collider, BikeControl set from the bike's data (riding buttons as the input source,
// active controls), BikeAnimation on each rider figure (the female figure starts hidden),
// BikePosManager, the engine, nitro, crash and gear sounds, the sprays, boost flames, wheel
// dust and ground effects, a finish-celebration animator, and the tag "Player". Returns the
// bike's record with every reference the run controllers use filled in.
//
// Call inside the scene builder (or a Scene::ConstructionScope): the bike wakes, builds its
// wheel colliders and publishes BikeControl::Instance when the builder is done, unless the
// caller deactivates the root first (the level scene keeps all but the chosen bike inactive).

#include <vector>

#include "content/bike/BikeModel.h"
#include "content/data/BikeCatalog.h"
#include "content/data/BikeSpec.h"
#include "state/PlayerBikes_Class.h"

namespace dg {

class Node;
class Scene;

// The surfaces give the wheel dust and sound table (hitGround); the data's own list is
// BikeCatalog::surfaces.
PlayerBikes_Class assemblePlayerBike(Scene& scene, const BikeModel& model, const BikeSpec& spec,
                                     const std::vector<BikeCatalog::Surface>& surfaces);

// The same on the minimal model of simple parts, sized from the bike's wheels and wheelbase.
PlayerBikes_Class buildPlayerBike(Scene& scene, Node* parent, const BikeSpec& spec,
                                  const std::vector<BikeCatalog::Surface>& surfaces);

}  // namespace dg
