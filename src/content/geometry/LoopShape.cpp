/*
 * Builds the turn from a circle's sine and cosine while moving sideways in equal shares, so a
 * quarter turn stands at height radius and a quarter of side.
 */
#include "content/geometry/LoopShape.h"

#include <algorithm>
#include <cmath>

#include "platform/math/MathUtil.h"

namespace dg {

std::vector<Vec3> LoopShape::points(float radius, float side) {
  std::vector<Vec3> out{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, kRunIn * 0.5f}};
  for (int i = 0; i <= kPointsPerTurn; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(kPointsPerTurn);
    const float angle = 2.0f * math::kPi * share;
    out.push_back(
        {side * share, radius * (1.0f - std::cos(angle)), kRunIn + radius * std::sin(angle)});
  }
  out.push_back({side, 0.0f, kRunIn + kRunOut * 0.5f});
  out.push_back({side, 0.0f, kRunIn + kRunOut});
  return out;
}

// The circle bulges radius past its foot: radius 12 gives 22 m, radius 6 the run-out's 20 m.
float LoopShape::footprintLength(float radius) {
  return kRunIn + std::max(radius, kRunOut);
}

}  // namespace dg
