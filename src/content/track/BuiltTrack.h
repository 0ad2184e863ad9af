#pragma once
// What the track builder made: the game's record of the track (Environment_Class, which the
// steps of the build fill in place and the run controller takes whole) and references to the
// other pieces the level's behaviours work with.
//
// Layout under the scenery root, `environment.EnvironmentLevel_OBJ` (all world-placed; the root
// itself sits at the origin):
//   Road, Shoulders, Terrain     drawn and solid (tag "Ground"); road and shoulders walkable for
//                                the navigation mesh (NavMeshSource)
//   Scenery                      trees (with colliders), fences, flags
//   Waypoints/WayPoint_000..     route points in riding order: "WayPoint" trigger volumes
//   AdditionalPoints/...         one alternative AI point per route point, same index
//   StartGrid/StartPos_01..      start slots, front row first, facing the riding direction
//   StartFinish                  finish gate with its trigger (for StartFinishScript)
//   HalfFinish                   half-lap finish gate, where the track has one
//   GameWinCOM, GameWinHalf      finish decorations (inactive)
//   StartCameraAnchor, SpecialWaypoint (inactive), MiniMapAnchor
//   ResetZones/..., RestrictedAreas/...   trigger volumes (for ResetBike_Script, RestrictedArea)
//   Jumps/Jump_N/...             per jump: lip trigger, parabola anchors, stunt camera pose,
//                                AI zones
//   Loops/Loop_N/...             per loop: its path and drawn road, entry trigger, stunt camera
//                                pose and the lane's run-up volume (tag "LoopLane")
//   MudZones/Mud_N               "Mud" trigger volumes with a mud patch on the road (the holder
//                                is environment.MudPatches_Parent)
//   Hurdles_Parent/HurdleLayout_N/Hurdle_NN   one inactive child per layout; "Hurdle" triggers

#include <memory>
#include <string>
#include <vector>

#include "content/parts/SetPieceSite.h"
#include "platform/core/Ref.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "state/Environment_Class.h"

namespace dg {

class SceneObject;
class Node;

class BuiltTrack {
 public:
  struct WeatherTextures {
    TexturePtr greenRoad, greenGround, desertRoad, desertGround, snowRoad, snowGround;
  };
  // A jump built into the road and what a jump ramp set piece needs around it.
  struct JumpSite {
    Ref<SceneObject> root;
    SetPieceSite setPiece;        // the jump or flip ramp the data gives it, or none
    Ref<SceneObject> trigger;     // across the road at the lip of the ramp
    Ref<Node> startPosition;      // first point of the flight
    Ref<Node> landingPosition;    // where the flight comes down
    Ref<Node> cameraPosition;     // pose of the fixed stunt camera, looking at the jump
    Ref<SceneObject> aiJumpZone;  // "AIJump" volume over the jump
    Ref<SceneObject> aiSlowDown;  // volume over the approach and the jump (AiJumpSpeedSlowDown)
    bool flight = false;          // a ramp to fly from (tabletop, double), not rollers
  };

  // A loop on a lane of its own beside the road.
  struct LoopSite {
    Ref<SceneObject> root;
    SetPieceSite setPiece;  // the loop section
    Ref<SceneObject> lane;  // "LoopLane" volume over the lane's run-up, up to the entry's foot
  };

  int number = 0;
  std::string name;
  float length = 0.0f;
  // The scenery root, weather materials and textures, route, start grid, half-lap finish gate,
  // finish decorations, start camera anchor, special marker and hurdle holder.
  Environment_Class environment;

  Ref<SceneObject> finishGate;
  Ref<Node> miniMapAnchor;
  std::vector<Ref<SceneObject>> hurdleLayouts;
  std::vector<Ref<SceneObject>> resetZones;
  std::vector<Ref<SceneObject>> restrictedAreas;
  std::vector<Ref<SceneObject>> mudZones;
  std::vector<JumpSite> jumps;
  std::vector<LoopSite> loops;
  // The meshes the navigation mesh is built from (also carried by NavMeshSource components).
  std::vector<std::shared_ptr<const Mesh>> walkableMeshes;

  // Sum of the triangles drawn by the track and its scenery.
  size_t drawnTriangles() const;
};

}  // namespace dg
