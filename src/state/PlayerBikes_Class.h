#pragma once
// One player bike of a level scene: its objects, rider models and helmets, and the
// references the run controllers fill at set-up.

#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/render/Material.h"

namespace dg {

class SceneObject;
class Node;
class Animator;
class Rigidbody;
class BikeControl;
class BikePosManager;

class PlayerBikes_Class {
 public:
  std::string PlayerBike_Name;
  Ref<SceneObject> Player_Bike;
  Ref<SceneObject> MaleRider;
  Ref<SceneObject> FemaleRider;
  Ref<Node> PlayerBike_Transform;
  Ref<Node> MaleRiderHelmet_Parent;
  Ref<Node> FemaleRiderHelmet_Parent;
  Ref<Node> MaleDummyHelmet;
  Ref<Node> FemaleDummyHelmet;
  Ref<BikeControl> BikeControllerScript_REF;
  Ref<BikePosManager> BikePosManagerScript_PlayerREF;
  Ref<Rigidbody> RigidbodyPlayer_REF;
  MaterialPtr Adon_Mat;
  MaterialPtr Suit_Mat;
  Ref<Animator> GameEndAnim;

  // Places the bike's node at a world position and rotation.
  void SetBikePos(const Vec3& position, const Quat& rotation);
  // Shows the profile's rider (0 male, 1 female) with the chosen helmet.
  void SetRider_Func();
};

}  // namespace dg
