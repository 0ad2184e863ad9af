/*
 * A plain value type for colour arithmetic, applied to alpha as well as to red, green and blue;
 * apart from lerp's factor nothing is clamped, so results can leave [0, 1].
 */
#pragma once
// Linear RGBA colour with components in [0, 1].

#include "platform/math/MathUtil.h"

namespace dg {

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  // From 8-bit components, as colours are usually written in data.
  static constexpr Color rgb8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha too; follow with withAlpha() to dim a colour but keep its opacity.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  // Compares the floats exactly, so colours reached by different arithmetic may differ.
  constexpr bool operator==(const Color& o) const = default;

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Holds t to [0, 1], so the blend never passes either end: red from 0.2 to 0.6 at t 0.5 gives 0.4,
// and t 3 is treated as 1.
inline Color lerp(const Color& a, const Color& b, float t) {
  t = math::clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace dg
