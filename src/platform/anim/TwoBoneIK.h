#pragma once
// Bends a two-bone limb (upper, lower, end nodes) so the end reaches toward a target,
// keeping the bend in the plane the limb already bends in. The weight blends from the
// current pose (0) to the solved one (1).

#include "platform/math/Vec3.h"

namespace dg {

class Node;

void solveTwoBoneIK(Node& upper, Node& lower, Node& end, const Vec3& target, float weight);

}  // namespace dg
