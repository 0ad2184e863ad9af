#pragma once
// One race track of the level scene: its scenery root, weather materials and textures, the
// route, start grid, finish decorations and the holders the run controller switches.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace dg {

class SceneObject;
class Node;

class Environment_Class {
 public:
  Ref<SceneObject> EnvironmentLevel_OBJ;
  MaterialPtr EnvironmentRoad_Mat;
  MaterialPtr EnvironmentGround_Mat;
  TexturePtr GreenRoad_Tex;
  TexturePtr GreenGroundTex;
  TexturePtr DesertRoad_Tex;
  TexturePtr DesertGroundTex;
  TexturePtr SnowRoad_Tex;
  TexturePtr SnowGroundTex;
  std::vector<Ref<Node>> Waypoints;
  std::vector<Ref<Node>> Additionalpoints;
  std::vector<Ref<Node>> StartPos;
  Ref<SceneObject> HalfStartFinishObject;
  Ref<SceneObject> GameWinHalf_OBJ;
  Ref<SceneObject> GameWinCOM_OBJ;
  Ref<Node> StartCameraAnim_transform;
  Ref<Node> SpecialWaypoint;
  Ref<Node> Hurdles_Parent;
  // Holder whose children are the track's mud patches, in order; each level lays some of them.
  Ref<Node> MudPatches_Parent;
};

}  // namespace dg
