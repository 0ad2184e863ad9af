#pragma once
// 4x4 matrix, column-major (m[column * 4 + row]) as the drawing code uploads it.

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace dg {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 identity() { return {}; }
  static Mat4 translation(const Vec3& t);
  static Mat4 rotation(const Quat& q);
  static Mat4 scaling(const Vec3& s);
  // Translation * rotation * scale.
  static Mat4 trs(const Vec3& t, const Quat& r, const Vec3& s);
  // Projection for a camera looking along +Z, mapping depth to GL's [-1, 1] clip range.
  static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
  static Mat4 orthographic(float halfHeight, float aspect, float nearZ, float farZ);

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  Mat4 operator*(const Mat4& o) const;
  Vec3 transformPoint(const Vec3& p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
  }
  Vec3 transformDirection(const Vec3& d) const {
    return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z,
            at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
            at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
  }
  Vec3 translationPart() const { return {m[12], m[13], m[14]}; }
  // Inverse of a matrix made of rotation, scale and translation.
  Mat4 affineInverse() const;
};

}  // namespace dg
