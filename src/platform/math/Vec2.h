/*
 * Small value type whose plain operators return new vectors, while the compound ones change the
 * vector in place. Nothing here checks for a zero divisor or limits a factor.
 */
#pragma once
// Two-component vector, used for screen and interface coordinates.

#include <cmath>

namespace dg {

struct Vec2 {
  float x = 0.0f, y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vec2 zero() { return {0, 0}; }
  static constexpr Vec2 one() { return {1, 1}; }

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(const Vec2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2& o) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y); }
};

constexpr Vec2 scale(const Vec2& a, const Vec2& b) {
  return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 lerpUnclamped(const Vec2& a, const Vec2& b, float t) {
  return a + (b - a) * t;
}

}  // namespace dg
