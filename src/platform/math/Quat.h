#pragma once
// Unit quaternion rotations and the engine's Euler-angle convention.
//
// Euler angles are degrees: x is pitch (positive tips the nose down), y is yaw (positive
// turns forward toward right), z is roll. They are applied roll first, then pitch, then yaw,
// about the world axes: euler(x, y, z) == yaw(y) * pitch(x) * roll(z). Reading them back gives
// each angle in [0, 360). Game rules compare such read-back angles ("roll strictly between
// 90 and 270"), so every conversion in the game goes through this one pair of functions.

#include <cmath>

#include "platform/math/Vec3.h"

namespace dg {

struct Quat {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quat identity() { return {0, 0, 0, 1}; }
  static Quat euler(float pitch, float yaw, float roll);
  static Quat euler(const Vec3& degrees) { return euler(degrees.x, degrees.y, degrees.z); }
  static Quat angleAxis(float degrees, const Vec3& axis);
  // Rotation whose forward (Z) axis points along forward and whose up axis is as close to up
  // as possible. A zero forward gives the identity.
  static Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3::up());
  static Quat fromToRotation(const Vec3& from, const Vec3& to);

  // Each angle in [0, 360).
  Vec3 eulerAngles() const;

  // Defined here: node and physics code multiply rotations thousands of times a frame.
  Quat operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(const Vec3& v) const {
    const Vec3 u{x, y, z};
    const Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
  }
  constexpr bool operator==(const Quat& o) const = default;

  Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
  }
};

inline float dot(const Quat& a, const Quat& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
// Angle between two rotations in degrees, 0..180.
float angle(const Quat& a, const Quat& b);
Quat slerp(const Quat& a, const Quat& b, float t);
Quat lerp(const Quat& a, const Quat& b, float t);
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);

}  // namespace dg
