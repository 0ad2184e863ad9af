#include "content/track/BuiltTrack.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "state/Environment_Class.h"

namespace dg {

void BuiltTrack::fillEnvironment(Environment_Class& e) const {
  e.EnvironmentLevel_OBJ = root;
  e.EnvironmentRoad_Mat = roadMaterial;
  e.EnvironmentGround_Mat = groundMaterial;
  e.GreenRoad_Tex = textures.greenRoad;
  e.GreenGroundTex = textures.greenGround;
  e.DesertRoad_Tex = textures.desertRoad;
  e.DesertGroundTex = textures.desertGround;
  e.SnowRoad_Tex = textures.snowRoad;
  e.SnowGroundTex = textures.snowGround;
  e.Waypoints = waypoints;
  e.Additionalpoints = additionalPoints;
  e.StartPos = startSlots;
  e.HalfStartFinishObject = halfFinishGate;
  e.GameWinHalf_OBJ = winHalf;
  e.GameWinCOM_OBJ = winComplete;
  e.StartCameraAnim_transform = startCameraAnchor;
  e.SpecialWaypoint = specialMarker;
  e.Hurdles_Parent = hurdlesParent;
}

size_t BuiltTrack::drawnTriangles() const {
  size_t total = 0;
  if (!root) return total;
  for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>(true)) {
    if (r->mesh) total += r->mesh->triangleCount();
  }
  return total;
}

}  // namespace dg
