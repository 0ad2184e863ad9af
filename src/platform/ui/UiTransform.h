#pragma once
// A 2D affine map for interface elements: x' = a x + c y + tx, y' = b x + d y + ty. Element
// spaces are carried into canvas units by chains of these (position, rotation, scale).

#include <cmath>

#include "platform/math/MathUtil.h"
#include "platform/math/Vec2.h"

namespace dg {

struct UiTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static UiTransform translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static UiTransform scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static UiTransform rotation(float degrees) {
    const float r = degrees * math::kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  UiTransform operator*(const UiTransform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // The inverse map; a collapsed (zero-scale) map gives one that sends everything far away.
  UiTransform inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 1e30f, 1e30f};
    const float i = 1.0f / det;
    return {d * i, -b * i, -c * i, a * i, (c * ty - d * tx) * i, (b * tx - a * ty) * i};
  }
};

}  // namespace dg
