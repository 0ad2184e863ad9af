#pragma once
// Internal to the physics folder: the collision groups the world files its objects under,
// which groups meet which, and how a Bullet object names its owner.
//
// Dynamic bodies meet everything; kinematic bodies meet dynamic bodies and triggers (they
// push bodies and trip triggers but ignore the static world); static solids meet dynamic
// bodies and triggers riding on bodies; static triggers meet anything with a body.

namespace dg::physics {

enum Group : int {
  kDynamic = 1 << 0,
  kKinematic = 1 << 1,
  kStatic = 1 << 2,
  kStaticTrigger = 1 << 3,
  kBodyTrigger = 1 << 4,
};

inline constexpr int kSolids = kDynamic | kKinematic | kStatic;
inline constexpr int kTriggers = kStaticTrigger | kBodyTrigger;

constexpr int maskOf(int group) {
  switch (group) {
    case kDynamic:
      return kSolids | kTriggers;
    case kKinematic:
      return kDynamic | kTriggers;
    case kStatic:
      return kDynamic | kBodyTrigger;
    case kStaticTrigger:
      return kDynamic | kKinematic | kBodyTrigger;
    default:
      return kSolids | kTriggers;
  }
}

// btCollisionObject::getUserIndex() of the world's objects; the user pointer is the owner.
enum Owner : int { kOwnerBody = 1, kOwnerCollider = 2 };

}  // namespace dg::physics
