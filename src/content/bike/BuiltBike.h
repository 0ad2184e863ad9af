#pragma once
// A player bike made by BikeModelBuilder, with references to every node and component the
// bike's behaviours (BikeControl, BikeAnimation, BikePosManager) and the run controller use.
//
// The root (tag "Player") carries the rigid body (kinematic until a ride starts), the chassis
// collider and the flip Animator (disabled). Its children, in this order:
//   0 MainBody          visible body; pivots at the rear contact point (leans, wheelies)
//       bikeSteer       handlebar, fork and front fender; turns about its up axis
//         AxleFront/wheelFront
//         IK_LeftHand, IK_RightHand    grips
//       AxleBack/wheelBack
//       IK_LeftFoot, IK_RightFoot      foot pegs
//       BrakeLight      with a Light
//       MaleRider, FemaleRider         the figures (female hidden)
//   1 BikeSoundParent   where the bike's sounds go (inactive until a ride)
//   2 CameraViews       View0, View1, View2: the camera rig's fixed views
//   3 GroundProbe       origin of the free-ride ground ray (RaycastObj), looking down
//   4 CrashProbe        front of the bike, facing forward (BikeAnimation.eventPoint)
//   5 GameEndCamera     inactive; a Camera and the finish Animator (GameEndAnim)
//   then the particle effects.

#include <vector>

#include "content/bike/BikeEffects.h"
#include "content/rider/BuiltRider.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace dg {

class SceneObject;
class Node;
class Animator;
class Light;
class Rigidbody;
class Collider;
class PlayerBikes_Class;

class BuiltBike {
 public:
  Ref<SceneObject> root;
  Ref<Rigidbody> body;
  Ref<Collider> chassis;
  Ref<Animator> flipAnimator;
  Ref<Node> mainBody, bikeSteer, wheelFront, wheelBack, axleFront, axleBack;
  Ref<Node> leftHand, rightHand, leftFoot, rightFoot;  // IK targets
  std::vector<Ref<Light>> brakeLights;
  std::vector<Ref<Node>> cameraViews;
  Ref<SceneObject> soundParent;
  Ref<SceneObject> groundProbe;
  Ref<Node> crashProbe;
  Ref<Animator> gameEndAnimator;
  BikeEffects::Result effects;
  Prefab wheelDust;

  BuiltRider male, female;  // empty when built without riders
  MaterialPtr liveryMaterial, tyreMaterial, addOnMaterial;
  std::vector<TexturePtr> liveryTextures, tyreTextures;

  // Fills what the scene data holds of the bike's record: its object, node and body, the
  // riders and their helmet holders, the add-on and suit materials and the finish animator.
  void fillRecord(PlayerBikes_Class& record) const;
};

}  // namespace dg
