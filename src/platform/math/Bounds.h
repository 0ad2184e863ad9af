/*
 * Stores a box as centre and half size, and derives its corners on demand for point tests and
 * growth.
 */
#pragma once
// Axis-aligned box given by its centre and half extents.

#include <algorithm>

#include "platform/math/Vec3.h"

namespace dg {

struct Bounds {
  Vec3 center;
  Vec3 extents;

  constexpr Bounds() = default;
  // Takes the full size and halves it: a size of 4 gives extents of 2.
  constexpr Bounds(const Vec3& c, const Vec3& size) : center(c), extents(size * 0.5f) {}

  // Each component of lo must not exceed that of hi; otherwise the extents turn negative and
  // contains() rejects every point.
  static Bounds fromMinMax(const Vec3& lo, const Vec3& hi) {
    return Bounds((lo + hi) * 0.5f, hi - lo);
  }

  constexpr Vec3 min() const { return center - extents; }
  constexpr Vec3 max() const { return center + extents; }
  constexpr Vec3 size() const { return extents * 2.0f; }

  // Points on the faces count as inside.
  constexpr bool contains(const Vec3& p) const {
    const Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // The old box is always kept, so start from one placed on the first point. A span of -1 to 1
  // grown to 3 becomes centre 1, extent 2.
  void encapsulate(const Vec3& p) {
    const Vec3 lo = min(), hi = max();
    *this = fromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                       {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
  }
};

}  // namespace dg
