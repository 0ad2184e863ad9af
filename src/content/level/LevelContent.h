#pragma once
// Everything the content pipeline puts into the level scene ("Levels Scene UI"): the three
// race tracks, the stunt arena, the podium set, the five player bikes with their riders (under
// one holder, child i = bike i, as the run controller expects of PlayerBike_Parent) and the AI
// bikes (under their own holder), the shared scenery materials, the riders' looks and the sky
// materials the run controller picks from.

#include <vector>

#include "content/bike/BuiltAIBike.h"
#include "content/bike/BuiltBike.h"
#include "content/parts/Palette.h"
#include "content/podium/BuiltPodium.h"
#include "content/rider/RiderLooks.h"
#include "content/stunt/BuiltStuntArena.h"
#include "content/track/BuiltTrack.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace dg {

class Node;

class LevelContent {
 public:
  std::vector<BuiltTrack> tracks;  // index = track number - 1
  BuiltStuntArena stuntArena;
  BuiltPodium podium;
  Ref<Node> playerBikeParent;
  std::vector<BuiltBike> playerBikes;  // index = bike number
  Ref<Node> aiBikeParent;
  std::vector<BuiltAIBike> aiBikes;
  Palette palette;
  RiderLooks riderLooks;
  std::vector<MaterialPtr> skyboxes;

  // One record per track, in track order (GameManager.EnvironmentClass_OBJ).
  std::vector<Environment_Class> environments() const;
  // Where the mini-map camera hangs over each track (GameManager.minimap_Target).
  std::vector<Ref<Node>> miniMapTargets() const;
};

}  // namespace dg
