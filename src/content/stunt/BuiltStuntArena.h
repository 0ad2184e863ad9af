#pragma once
// What the stunt arena builder made. The arena root (StuntModeEnvironment: ground and walls)
// stands away from the race tracks and starts inactive; it holds one inactive root per layout
// (StuntLevels[n]) with, under it:
//   CheckPoints/CheckPoint_01..   the course in riding order (StuntCheckPoints[n]): "WayPoint"
//                                 trigger gates, only the first one active; each has a
//                                 DistanceMarker child floating above it (CheckPointScript)
//   StartPoint                    where the bike starts, facing the course (StuntStartPoints[n])
//   Finish                        the finish arch with its trigger (StuntFinishPoints[n])
//   Ramps/Ramp_N                  solid ramps (tag "Ground")
//   SetPieces/...                 the set pieces' triggers and poses (jump and flip ramps at
//                                 their ramps' lips, loops with their drawn road), each with an
//                                 "AIJump" volume before it

#include <vector>

#include "content/parts/SetPieceSite.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/render/Material.h"

namespace dg {

class SceneObject;
class Node;

class BuiltStuntArena {
 public:
  struct Layout {
    Ref<SceneObject> root;
    Ref<SceneObject> checkpointHolder;
    std::vector<Ref<SceneObject>> checkpoints;
    std::vector<Ref<Node>> distanceMarkers;
    Ref<Node> start;
    Ref<SceneObject> finish;
    std::vector<Ref<SceneObject>> ramps;
    std::vector<SetPieceSite> setPieces;
  };

  // Where the arena's centre stands in the scene: far from the tracks round the origin, so an
  // arena left switched on never meets a race.
  static constexpr Vec3 kOrigin{4000.0f, 0.0f, 0.0f};

  Ref<SceneObject> root;
  MaterialPtr groundMaterial;
  std::vector<Layout> layouts;
};

}  // namespace dg
