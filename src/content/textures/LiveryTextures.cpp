/*
 * Paints square pictures for liveries, tyres and decals from formulas in u and v. Each method
 * packs its colours into a lambda by value and gives it to painted(), which calls it with pixel
 * centres, so u and v stay strictly between 0 and 1.
 */
#include "content/textures/LiveryTextures.h"

#include <cmath>
#include <utility>

#include "content/geometry/ValueNoise.h"
#include "content/textures/PaintedAside.h"
#include "platform/math/MathUtil.h"

namespace dg {

namespace {

float fract(float v) {
  return v - std::floor(v);
}

// Whether the secondary colour shows at (u, v).
bool secondaryAt(LiveryPattern pattern, float u, float v, const ValueNoise& noise) {
  switch (pattern) {
    case LiveryPattern::Plain:
      return false;
    case LiveryPattern::Stripes:
      // The factor 3 is whole, so the stripes meet where u or v wraps round.
      return fract((u + v) * 3.0f) < 0.3f;
    case LiveryPattern::Split:
      return v > 0.5f;
    case LiveryPattern::Chevron:
      return fract(v * 3.0f + std::fabs(u - 0.5f) * 2.0f) < 0.35f;
    case LiveryPattern::Flames:
      return v < 0.3f + 0.4f * noise.tiled(u * 6.0f, v * 2.0f, 6);
  }
  return false;
}

// A scene paints a couple of hundred of these, so each is painted aside; paint(u, v) gives a
// pixel's colour from copies of all it reads.
template <class Paint>
TexturePtr painted(const std::string& name, Paint paint) {
  constexpr int n = LiveryTextures::kSize;
  return paintedAside(name, n, [paint = std::move(paint)](int x, int y) {
    return paint((static_cast<float>(x) + 0.5f) / n, (static_cast<float>(y) + 0.5f) / n);
  });
}

}  // namespace

TexturePtr LiveryTextures::paint(const std::string& name, const Color& primary,
                                 const Color& secondary, LiveryPattern pattern) {
  // Seeded by the pattern alone, so liveries of one pattern share the same noise whatever their
  // colours.
  const ValueNoise noise(static_cast<uint32_t>(pattern) + 101u);
  return painted(name, [primary, secondary, pattern, noise](float u, float v) {
    const Color base = secondaryAt(pattern, u, v, noise) ? secondary : primary;
    // Darkens slightly toward v = 0, down to 0.92 of the colour.
    return base * (0.92f + 0.08f * v);
  });
}

TexturePtr LiveryTextures::tyre(const std::string& name, const Color& tread,
                                const Color& sidewall) {
  return painted(name, [tread, sidewall](float u, float v) {
    if (v < kSidewallShare) return sidewall;
    // Comparing the two halves with != makes a chequerboard: blocks where just one test holds are
    // the brighter knobs.
    const bool knob = (fract(u * 24.0f) < 0.5f) != (fract(v * 3.0f) < 0.5f);
    return knob ? tread * 1.35f : tread;
  });
}

TexturePtr LiveryTextures::decal(const std::string& name, const Color& base, const Color& mark) {
  return painted(name, [base, mark](float u, float v) {
    const float du = u - 0.5f, dv = v - 0.55f;
    // A ring from radius 0.16 to 0.28 around (0.5, 0.55). Its lowest point is v = 0.27, clear of
    // the band below 0.18.
    const bool ring = std::fabs(std::sqrt(du * du + dv * dv) - 0.22f) < 0.06f;
    const bool band = v < 0.18f;
    return ring || band ? mark : base;
  });
}

}  // namespace dg
