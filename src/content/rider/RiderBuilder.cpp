/*
 * Assembles a rider in steps: the skeleton with its drawn body, then the helmets on the head bone,
 * then the four limbs solved onto targets. The bike figure is the seated one with animator and
 * ragdoll added, so its limbs already rest on the bike when its pose is captured. The podium
 * figure starts from the same helper but solves its limbs to points of its own. The rider number
 * indexes the two-entry looks array unchecked, so it must be 0 or 1.
 */
#include "content/rider/RiderBuilder.h"

#include "content/data/RiderCatalog.h"
#include "content/parts/SceneParts.h"
#include "content/rider/RiderAnimations.h"
#include "content/rider/RiderHelmets.h"
#include "content/rider/RiderLooks.h"
#include "content/rider/RiderRagdoll.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TwoBoneIK.h"
#include "platform/core/Scene.h"

namespace dg {

namespace {

constexpr int kSolvePasses = 3;  // the solver bends, then swings; a few passes settle both

float scaleOf(const RiderCatalog::Rider& r) {
  return r.height / 1.8f;
}

RiderSkeleton::Build bodyOf(const RiderCatalog& catalog, int rider) {
  const RiderCatalog::Rider& r = catalog.riders[static_cast<size_t>(rider)];
  return {r.height, r.female};
}

BuiltRider figure(Scene& scene, Node& parent, const Vec3& position, const Quat& rotation,
                  const RiderSkeleton::Build& body, const RiderLooks& looks, int rider,
                  const MaterialPtr& addOn) {
  const RiderLooks::Rider& look = looks.riders[static_cast<size_t>(rider)];
  BuiltRider out;
  SceneObject& root =
      parts::child(scene, RiderBuilder::figureName(rider), parent, position, rotation);
  out.root = root;
  out.bones =
      RiderSkeleton::build(scene, root.node(), body, look.suit, addOn, look.skin, look.gear);
  // The scale comes from the body passed in, not from the catalogue, because the caller of seated
  // chooses the height itself; 1.62 m gives 0.9.
  const RiderHelmets::Result helmets =
      RiderHelmets::build(scene, *out.bones.head, looks, rider, body.height / 1.8f);
  out.helmetHolder = helmets.holder;
  out.dummyHelmetHolder = helmets.dummyHolder;
  // The goggles list is not carried over; goggles are reached as children of the dummy holder,
  // under the same index as their helmet.
  out.helmets = helmets.helmets;
  return out;
}

void reach(const RiderSkeleton::LimbBones& limb, const Vec3& target) {
  for (int pass = 0; pass < kSolvePasses; ++pass)
    solveTwoBoneIK(*limb.upper, *limb.lower, *limb.end, target, 1.0f);
}

}  // namespace

BuiltRider RiderBuilder::seated(Scene& scene, const Seat& seat, const RiderSkeleton::Build& body,
                                const RiderLooks& looks, int rider, const MaterialPtr& addOn) {
  BuiltRider out =
      figure(scene, seat.body, seat.position, Quat::identity(), body, looks, rider, addOn);
  // In RiderSkeleton::Limb order, since the loop pairs target and limb by index.
  Node* const targets[4] = {&seat.leftHand, &seat.rightHand, &seat.leftFoot, &seat.rightFoot};
  for (int limb = 0; limb < 4; ++limb) {
    reach(out.bones.limbs[static_cast<size_t>(limb)], targets[limb]->position());
    targets[limb]->setRotation(out.bones.limbs[static_cast<size_t>(limb)].end->rotation());
  }
  return out;
}

BuiltRider RiderBuilder::onBike(Scene& scene, const Seat& seat, const RiderCatalog& catalog,
                                const RiderLooks& looks, int rider, const MaterialPtr& addOn) {
  BuiltRider out = seated(scene, seat, bodyOf(catalog, rider), looks, rider, addOn);
  Animator& animator = out.root->addComponent<Animator>();
  // The capture has to follow the solve done in seated: the clips key this pose, and one taken
  // earlier would hold the unsolved limbs.
  animator.controller =
      RiderAnimations::controller(RiderAnimations::capture(out.root->node()), figureName(rider));
  animator.ikPass = true;
  const IKGoal goals[4] = {IKGoal::LeftHand, IKGoal::RightHand, IKGoal::LeftFoot,
                           IKGoal::RightFoot};
  for (int limb = 0; limb < 4; ++limb) {
    const RiderSkeleton::LimbBones& bones = out.bones.limbs[static_cast<size_t>(limb)];
    animator.ikChains[static_cast<size_t>(goals[limb])] = {bones.upper, bones.lower, bones.end};
  }
  out.animator = animator;
  const RiderRagdoll::Result ragdoll = RiderRagdoll::build(
      scene, *out.root, out.bones, scaleOf(catalog.riders[static_cast<size_t>(rider)]));
  out.ragdollBody = ragdoll.body;
  out.ragdollColliders = ragdoll.colliders;
  return out;
}

BuiltRider RiderBuilder::standing(Scene& scene, Node& parent, const Vec3& position,
                                  const Quat& rotation, const RiderCatalog& catalog,
                                  const RiderLooks& looks, int rider) {
  const float k = scaleOf(catalog.riders[static_cast<size_t>(rider)]);
  const Vec3 hipsHeight(0.0f, 0.86f * k, 0.0f);
  // The root goes 0.86 * k above the given position, because the hips sit close to the root and
  // the legs reach down from there.
  BuiltRider out =
      figure(scene, parent, position + rotation * hipsHeight, rotation, bodyOf(catalog, rider),
             looks, rider, looks.riders[static_cast<size_t>(rider)].addOn);
  // Takes out the riding lean before the arms are solved; done afterwards, it would swing the
  // shoulders and carry the hands off their goals.
  out.bones.spine->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
  const Node& root = out.root->node();
  // Hands high over the shoulders, feet on the ground under the hips (root-local).
  const float feet = 0.05f - hipsHeight.y;
  // Again in Limb order. At height 1.8 the feet aim at 0.05 - 0.86 = -0.81, which is about 0.89 m
  // from the hip joints and nearly the legs' full length, so a higher root would leave the feet
  // short of the ground.
  const Vec3 goals[4] = {{-0.35f * k, 0.95f * k, 0.1f * k},
                         {0.35f * k, 0.95f * k, 0.1f * k},
                         {-0.12f * k, feet, 0.05f * k},
                         {0.12f * k, feet, 0.05f * k}};
  for (int limb = 0; limb < 4; ++limb)
    reach(out.bones.limbs[static_cast<size_t>(limb)], root.transformPoint(goals[limb]));
  return out;
}

}  // namespace dg
