#pragma once
// Expects two vectors or rectangles to agree component by component within a tolerance: by
// default what a few float operations round off (world positions and directions), or a
// hundredth of a unit for interface rectangles.

#include "platform/math/Rect.h"
#include "platform/math/Vec3.h"

namespace dg::testing {

void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f);
void expectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f);

}  // namespace dg::testing
