#pragma once
// The pieces of a level scene that the content builders make (tracks, stunt arena, bikes)
// and that the level run is wired to: what buildLevelRun needs from the rest of the scene.

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "state/AIBIKES_CLASS.h"
#include "state/Environment_Class.h"
#include "state/LevelInfo_class.h"
#include "state/PlayerBikes_Class.h"

namespace dg {

class Node;
class SceneObject;

struct LevelRunParts {
  // The level list of the scene's mode, level 1 first.
  std::vector<LevelInfo_class> levels;
  // The race tracks, index = track number - 1, each root inactive.
  std::vector<Environment_Class> tracks;
  // Per track, where the mini-map camera hangs.
  std::vector<Ref<Node>> miniMapTargets;

  // The player bikes (one child per bike index) and their records in child order.
  Ref<Node> playerBikeHolder;
  std::vector<PlayerBikes_Class> playerBikes;
  // The computer riders' bikes; their records are filled on the controller's first frame.
  Ref<Node> aiBikeHolder;
  // Their riders' names, in rider order, for the result list.
  std::vector<std::string> aiRiderNames;

  // The stunt arena: per stunt level its layout, checkpoint holder, start and finish.
  std::vector<Ref<SceneObject>> stuntLevels;
  std::vector<Ref<SceneObject>> stuntCheckPoints;
  std::vector<Ref<Node>> stuntStartPoints;
  std::vector<Ref<SceneObject>> stuntFinishPoints;
  Ref<SceneObject> stuntEnvironment;

  // Ray-cast probes of the bikes (on in stunt rides).
  std::vector<Ref<SceneObject>> bikeRaycast;
  // The sky materials, one picked at random per ride.
  std::vector<MaterialPtr> skyboxes;
  // Add-on material of each rider (0 male, 1 female).
  std::vector<MaterialPtr> riderAddOns;
  // Tint of track 3's road and ground without and with snow.
  Color defaultColor = Color::white();
  Color snowColor = Color::white();
};

}  // namespace dg
