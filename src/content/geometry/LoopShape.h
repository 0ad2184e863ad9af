#pragma once
// The centre line of a loop section in its own frame (+Z the riding direction, +X to the right,
// the foot of the entry at the origin): a straight run-in, one full turn of radius R standing
// on the ground that drifts `side` metres to the right as it goes round (so the way out runs
// beside the way in instead of through it), and a straight run-out.

#include <vector>

#include "platform/math/Vec3.h"

namespace dg {

class LoopShape {
 public:
  static constexpr float kRunIn = 10.0f;   // metres of flat road before the loop
  static constexpr float kRunOut = 10.0f;  // and after it
  static constexpr int kPointsPerTurn = 16;

  // Control points for a spline along the road's surface.
  static std::vector<Vec3> points(float radius, float side);
  // Metres along the riding direction the loop covers from the entry's foot.
  static float footprintLength(float radius);
};

}  // namespace dg
