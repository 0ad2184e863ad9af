#include "platform/anim/TwoBoneIK.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Quat.h"

namespace dg {

namespace {
// Turns node so that the direction from it to `from` points toward `to` instead.
void aim(Node& node, const Vec3& from, const Vec3& to, float weight) {
  const Vec3 pivot = node.position();
  const Quat turn = Quat::fromToRotation(from - pivot, to - pivot);
  node.setRotation(slerp(Quat::identity(), turn, weight) * node.rotation());
}
}  // namespace

void solveTwoBoneIK(Node& upper, Node& lower, Node& end, const Vec3& target, float weight) {
  if (weight <= 0.0f) return;
  const Vec3 a = upper.position(), b = lower.position(), c = end.position();
  const float lenAB = distance(a, b), lenBC = distance(b, c);
  if (lenAB < 1e-5f || lenBC < 1e-5f) return;
  const float reach =
      math::clamp(distance(a, target), std::fabs(lenAB - lenBC) + 1e-4f, lenAB + lenBC - 1e-4f);

  // Bend the middle joint until the limb spans the reach (law of cosines).
  const float currentInner = angle(a - b, c - b);
  const float cosWanted = (lenAB * lenAB + lenBC * lenBC - reach * reach) / (2 * lenAB * lenBC);
  const float wantedInner = std::acos(math::clamp(cosWanted, -1.0f, 1.0f)) * math::kRadToDeg;
  Vec3 bendAxis = cross(c - b, a - b);
  if (bendAxis.sqrMagnitude() < 1e-10f) bendAxis = lower.right();
  const Quat bend = Quat::angleAxis((currentInner - wantedInner) * weight, bendAxis);
  lower.setRotation(bend * lower.rotation());

  // Then swing the whole limb so the end points at the target.
  aim(upper, end.position(), target, weight);
}

}  // namespace dg
