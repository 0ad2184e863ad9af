/*
 * Supplies the points, directions and offsets that the rotation and navigation code compute with,
 * as plain values. Lengths, distances and angles all come down to sqrMagnitude and dot. Where a
 * length may be zero, normalized, project and angle test it and return a fixed result instead of
 * dividing.
 */
#pragma once
// Three-component vector. Axes: X right, Y up, Z forward (metres).

#include <cmath>

#include "platform/math/MathUtil.h"

namespace dg {

struct Vec3 {
  // The navigation code hands &x to Detour as a float[3], so these must stay three consecutive
  // floats in this order.
  float x = 0.0f, y = 0.0f, z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 down() { return {0, -1, 0}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 left() { return {-1, 0, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 back() { return {0, 0, -1}; }

  constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(const Vec3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vec3& operator-=(const Vec3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vec3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }
  // Exact comparison without tolerance; NavCrowd relies on it to notice even a tiny move of a node
  // by game code.
  constexpr bool operator==(const Vec3& o) const = default;

  // No range check: every index other than 0 and 1 gives z.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // The unit vector in this direction, or zero for a (nearly) zero vector.
  Vec3 normalized() const {
    const float m = magnitude();
    // Quat::angleAxis and Quat::lookRotation test the result for exactly zero to catch a missing
    // direction, so a short vector must not come back merely small.
    return m > 1e-5f ? *this / m : zero();
  }
};

constexpr Vec3 operator*(float s, const Vec3& v) {
  return v * s;
}

constexpr float dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Order matters, as swapping a and b flips the sign. With these axes cross(up, forward) is right,
// which Quat::lookRotation builds on. Parallel vectors give zero.
constexpr Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 scale(const Vec3& a, const Vec3& b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float distance(const Vec3& a, const Vec3& b) {
  return (a - b).magnitude();
}
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * math::clamp01(t);
}
constexpr Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * t;
}
inline Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  const Vec3 d = target - current;
  const float m = d.magnitude();
  // Returning target itself avoids overshoot and rounding: with maxDelta 3, 10 m away moves 3 m, 2
  // m away lands exactly. The zero test keeps a negative maxDelta from dividing by zero.
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}
inline Vec3 project(const Vec3& v, const Vec3& onNormal) {
  const float sq = onNormal.sqrMagnitude();
  // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2, 0,
  // 0) is 2 * 6 / 4, so (3, 0, 0).
  return sq < 1e-12f ? Vec3::zero() : onNormal * (dot(v, onNormal) / sq);
}
inline Vec3 projectOnPlane(const Vec3& v, const Vec3& planeNormal) {
  return v - project(v, planeNormal);
}
inline Vec3 clampMagnitude(const Vec3& v, float maxLength) {
  const float m = v.magnitude();
  return m > maxLength ? v / m * maxLength : v;
}
// Unsigned angle between two directions in degrees, 0..180.
inline float angle(const Vec3& a, const Vec3& b) {
  const float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
  // NaN.
  return std::acos(math::clamp(dot(a, b) / denom, -1.0f, 1.0f)) * math::kRadToDeg;
}
// Angle from a to b seen around axis, negative when turning the other way.
inline float signedAngle(const Vec3& a, const Vec3& b, const Vec3& axis) {
  const float unsignedAngle = angle(a, b);
  // Only the sign comes from axis; the size is the full angle in space, not one measured in the
  // plane across the axis. About up, forward to right is +90 and forward to left is -90.
  return dot(axis, cross(a, b)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

}  // namespace dg
