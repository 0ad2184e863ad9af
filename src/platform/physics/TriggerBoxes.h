#pragma once
// Internal to the physics folder: whether a trigger and the shape in it touch, for the common
// case of boxes (a box trigger against a box, or against a body made only of boxes). Bullet
// would work out full contact manifolds for these pairs every step; a trigger only needs to
// know which boxes overlap, which a separating-axis test answers exactly and far cheaper.
//
// Contract:
// - handles(a, b) is true when one object is a trigger (no contact response), the trigger's
//   shape is a box, and the other's shape is a box or a compound of boxes only.
// - overlapping(a, b, out) appends, for each overlapping pair of boxes, the child index on
//   each side (-1 for an object that is a single box). Boxes that only touch count as
//   overlapping, as Bullet's contacts at zero distance do for triggers.

#include <utility>
#include <vector>

class btCollisionObject;

namespace dg {

class TriggerBoxes {
 public:
  static bool handles(const btCollisionObject& a, const btCollisionObject& b);
  static void overlapping(const btCollisionObject& a, const btCollisionObject& b,
                          std::vector<std::pair<int, int>>& out);
};

}  // namespace dg
