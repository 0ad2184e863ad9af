/*
 * Extracts six inward-facing planes from a matrix and tests world boxes against them; a local box
 * goes through transformed first.
 */
#include "platform/render/Frustum.h"

#include <cmath>

namespace dg {

Frustum::Frustum(const Mat4& m) {
  // Each plane is row 3 plus or minus row 0, 1 or 2 of the matrix.
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = 0; side < 2; ++side) {
      float* p = planes_[axis * 2 + side];
      const float sign = side == 0 ? 1.0f : -1.0f;
      // A point is inside when -w <= x <= w, and w + x >= 0 is row 3 plus row 0, so each plane is
      // positive inside.
      for (int c = 0; c < 4; ++c) p[c] = m.at(3, c) + sign * m.at(axis, c);
      const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
      if (length > 0.0f) {
        for (int c = 0; c < 4; ++c) p[c] /= length;
      }
    }
  }
}

bool Frustum::mayContain(const Bounds& box) const {
  for (const auto& p : planes_) {
    // This is the box's half-size along the plane's normal. A centre at -3 with a reach of 2
    // leaves even the nearest corner at -1, so the box is outside.
    const float reach = std::fabs(p[0]) * box.extents.x + std::fabs(p[1]) * box.extents.y +
                        std::fabs(p[2]) * box.extents.z;
    const float centre = p[0] * box.center.x + p[1] * box.center.y + p[2] * box.center.z + p[3];
    if (centre + reach < 0.0f) return false;
  }
  return true;
}

Bounds Frustum::transformed(const Bounds& local, const Mat4& model) {
  Bounds out;
  out.center = model.transformPoint(local.center);
  for (int row = 0; row < 3; ++row) {
    // Absolute values make the half-sizes add up whichever way the axes point: a unit half-size
    // turned 45 degrees about y reaches 1.41 in x and z.
    out.extents[row] = std::fabs(model.at(row, 0)) * local.extents.x +
                       std::fabs(model.at(row, 1)) * local.extents.y +
                       std::fabs(model.at(row, 2)) * local.extents.z;
  }
  return out;
}

}  // namespace dg
