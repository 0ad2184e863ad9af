#pragma once
// The ragdoll of a rider figure: a rigid body on the figure's root, kinematic while riding,
// and one collider per body part on the bones (capsules along the limbs, boxes for hips and
// torso, a sphere for the head), switched off while riding so the rider never pushes its own
// bike. The crash behaviour turns the body dynamic and the colliders on, and the thrown rider
// tumbles as one body: the physics layer has no joints, and bodies nested in a moving
// hierarchy are carried with their parents, so the limbs are not separate bodies.

#include <vector>

#include "content/rider/RiderSkeleton.h"
#include "platform/core/Ref.h"

namespace dg {

class Scene;
class SceneObject;
class Rigidbody;
class Collider;

class RiderRagdoll {
 public:
  struct Result {
    Ref<Rigidbody> body;
    std::vector<Ref<Collider>> colliders;
  };

  static Result build(Scene& scene, SceneObject& figure, const RiderSkeleton::Bones& bones,
                      float scale);

  static constexpr float kMass = 75.0f;
};

}  // namespace dg
