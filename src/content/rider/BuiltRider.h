#pragma once
// A rider figure made by RiderBuilder: its root object (carrying the Animator with its
// limb chains, and the ragdoll body), the bones, the helmet holders and the ragdoll parts.

#include <vector>

#include "content/rider/RiderSkeleton.h"
#include "platform/core/Ref.h"

namespace dg {

class SceneObject;
class Node;
class Animator;
class Rigidbody;
class Collider;

class BuiltRider {
 public:
  Ref<SceneObject> root;
  Ref<Animator> animator;  // null on standing figures
  RiderSkeleton::Bones bones;
  Ref<Node> helmetHolder;       // children: helmets by number
  Ref<Node> dummyHelmetHolder;  // children: goggles by helmet number
  std::vector<Ref<SceneObject>> helmets;
  Ref<Rigidbody> ragdollBody;
  std::vector<Ref<Collider>> ragdollColliders;
};

}  // namespace dg
