#pragma once
// What the level scene ("Levels Scene UI") holds whatever it rides: the podium set, the five
// player bikes with their riders (under one holder, child i = bike i, as the run controller
// expects of PlayerBike_Parent) and the AI bikes (under their own holder), the shared scenery
// materials and the riders' looks. The tracks and the stunt arena are built as rides need them
// (LevelScenery); the skies are those of the opening ride's weather.

#include <vector>

#include "content/bike/BuiltAIBike.h"
#include "content/bike/BuiltBike.h"
#include "content/parts/Palette.h"
#include "content/podium/BuiltPodium.h"
#include "content/rider/RiderLooks.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace dg {

class Node;

class LevelContent {
 public:
  BuiltPodium podium;
  Ref<Node> playerBikeParent;
  std::vector<BuiltBike> playerBikes;  // index = bike number
  Ref<Node> aiBikeParent;
  std::vector<BuiltAIBike> aiBikes;
  Palette palette;
  RiderLooks riderLooks;
};

}  // namespace dg
