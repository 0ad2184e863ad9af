#pragma once
// The bones of a rider figure with the body parts drawn on them, made of simple solids. Bones
// are scene objects named for the rider's animation clips (paths from the figure's root):
//   Hips, Hips/Spine, Hips/Spine/Chest, Hips/Spine/Chest/Head,
//   Hips/Spine/Chest/ShoulderL/ElbowL/HandL (and R), Hips/HipL/KneeL/FootL (and R).
// Limbs start bent the way they bend (elbows down, knees forward) so the two-bone solver keeps
// that plane. Suit parts use the rider's suit material, the chest plate the add-on material,
// gloves and boots the gear material.

#include <array>

#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace dg {

class Scene;
class Node;

class RiderSkeleton {
 public:
  enum Limb { LeftArm, RightArm, LeftLeg, RightLeg };
  struct LimbBones {
    Ref<Node> upper, lower, end;
  };
  struct Bones {
    Ref<Node> hips, spine, chest, head;
    std::array<LimbBones, 4> limbs;  // by Limb
  };
  struct Build {
    float height = 1.8f;
    bool female = false;
  };

  // Makes the bones under root (the figure's own node).
  static Bones build(Scene& scene, Node& root, const Build& build, const MaterialPtr& suit,
                     const MaterialPtr& addOn, const MaterialPtr& skin, const MaterialPtr& gear);

  // Every bone path below the root, in a fixed order (for clips and poses).
  static const std::array<const char*, 16>& bonePaths();
};

}  // namespace dg
