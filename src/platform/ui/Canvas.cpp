#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/math/MathUtil.h"

namespace dg {

float Canvas::scaleFactor(Vec2 screen) const {
  if (screen.x <= 0 || screen.y <= 0) return 1.0f;
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(math::lerp(logWidth, logHeight, matchWidthOrHeight));
}

Vec2 Canvas::size(Vec2 screen) const { return screen / scaleFactor(screen); }

}  // namespace dg
