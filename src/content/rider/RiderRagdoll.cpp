/*
 * Puts a kinematic body on the figure's root and disabled colliders on its bones, and returns both
 * for the crash to switch over. Limb lengths are read from the bones, while the other sizes follow
 * the scale, which must be the one the skeleton was built with.
 */
#include "content/rider/RiderRagdoll.h"

#include "content/parts/SceneParts.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace dg {

namespace {

// A capsule from a bone to its child bone, on an object of its own turned along the limb.
Collider& limbCapsule(Scene& scene, Node& from, const Node& to, float radius) {
  const Vec3 offset = to.localPosition();
  // Centred halfway along the bone with Z turned onto it, which is why the capsule's axis is 2;
  // the offset must not be zero.
  SceneObject& part =
      parts::child(scene, "RagdollPart", from, offset * 0.5f, Quat::lookRotation(offset));
  return part.addComponent<CapsuleCollider>(radius, offset.magnitude() + radius, 2);
}

}  // namespace

RiderRagdoll::Result RiderRagdoll::build(Scene& scene, SceneObject& figure,
                                         const RiderSkeleton::Bones& bones, float scale) {
  Result out;
  Rigidbody& body = figure.addComponent<Rigidbody>();
  // Mass grows with volume: a scale of 0.9 gives 75 * 0.729, about 54.7.
  body.setMass(kMass * scale * scale * scale);
  body.setKinematic(true);
  out.body = body;
  out.colliders.push_back(
      bones.hips->object().addComponent<BoxCollider>(Vec3(0.32f, 0.18f, 0.22f) * scale));
  // Reaches from 0.13 below the chest bone to 0.37 above it, so it also takes in the neck and part
  // of the spine, which get no collider of their own.
  out.colliders.push_back(bones.chest->object().addComponent<BoxCollider>(
      Vec3(0.38f, 0.5f, 0.24f) * scale, Vec3(0.0f, 0.12f, 0.0f) * scale));
  out.colliders.push_back(bones.head->object().addComponent<SphereCollider>(0.15f * scale));
  for (const RiderSkeleton::LimbBones& limb : bones.limbs) {
    out.colliders.push_back(limbCapsule(scene, *limb.upper, *limb.lower, 0.07f * scale));
    out.colliders.push_back(limbCapsule(scene, *limb.lower, *limb.end, 0.05f * scale));
  }
  for (const Ref<Collider>& c : out.colliders) c->setEnabled(false);
  return out;
}

}  // namespace dg
