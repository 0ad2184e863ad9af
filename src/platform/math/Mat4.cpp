/*
 * Builds transforms and projections, multiplies them and inverts affine ones. Each builder starts
 * from the identity that a new Mat4 holds and writes only the elements that differ. Vectors are
 * columns, so in a product the right-hand matrix acts first.
 */
#include "platform/math/Mat4.h"

#include <cmath>

namespace dg {

Mat4 Mat4::translation(const Vec3& t) {
  Mat4 r;
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

// Expects a unit quaternion; any other length adds scaling or skew to the result.
Mat4 Mat4::rotation(const Quat& q) {
  Mat4 r;
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.at(0, 0) = 1 - 2 * (yy + zz);
  r.at(0, 1) = 2 * (xy - wz);
  r.at(0, 2) = 2 * (xz + wy);
  r.at(1, 0) = 2 * (xy + wz);
  r.at(1, 1) = 1 - 2 * (xx + zz);
  r.at(1, 2) = 2 * (yz - wx);
  r.at(2, 0) = 2 * (xz - wy);
  r.at(2, 1) = 2 * (yz + wx);
  r.at(2, 2) = 1 - 2 * (xx + yy);
  return r;
}

Mat4 Mat4::scaling(const Vec3& s) {
  Mat4 r;
  r.m[0] = s.x;
  r.m[5] = s.y;
  r.m[10] = s.z;
  return r;
}

Mat4 Mat4::trs(const Vec3& t, const Quat& q, const Vec3& s) {
  Mat4 r = rotation(q);
  // Scaling the columns equals multiplying by the scale matrix on the right, so scale acts before
  // rotation.
  for (int row = 0; row < 3; ++row) {
    r.at(row, 0) *= s.x;
    r.at(row, 1) *= s.y;
    r.at(row, 2) *= s.z;
  }
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

// Needs 0 < nearZ < farZ and a positive aspect. With near 1 and far 3 the depth terms are 2 and
// -3: z 1 gives -1 / 1 = -1, and z 3 gives 3 / 3 = 1.
Mat4 Mat4::perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
  const float f = 1.0f / std::tan(fovYDegrees * math::kDegToRad * 0.5f);
  Mat4 r;
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  r.at(2, 2) = (farZ + nearZ) / (farZ - nearZ);
  r.at(2, 3) = -2.0f * farZ * nearZ / (farZ - nearZ);
  // Copies z into w for the perspective divide; the identity's 1 at (3, 3) must then be cleared.
  r.at(3, 2) = 1.0f;
  r.at(3, 3) = 0.0f;
  return r;
}

Mat4 Mat4::orthographic(float halfHeight, float aspect, float nearZ, float farZ) {
  Mat4 r;
  r.at(0, 0) = 1.0f / (halfHeight * aspect);
  r.at(1, 1) = 1.0f / halfHeight;
  r.at(2, 2) = 2.0f / (farZ - nearZ);
  r.at(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, c);
      r.at(row, c) = sum;
    }
  }
  return r;
}

Mat4 Mat4::affineInverse() const {
  // Invert the upper 3x3 by cofactors, then the translation.
  const float a = at(0, 0), b = at(0, 1), c = at(0, 2);
  const float d = at(1, 0), e = at(1, 1), f = at(1, 2);
  const float g = at(2, 0), h = at(2, 1), i = at(2, 2);
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  // A flattened matrix, with a determinant near 0, yields all zeros in the 3x3 part and
  // translation instead of infinities.
  const float inv = std::fabs(det) > 1e-20f ? 1.0f / det : 0.0f;
  Mat4 r;
  r.at(0, 0) = (e * i - f * h) * inv;
  r.at(0, 1) = (c * h - b * i) * inv;
  r.at(0, 2) = (b * f - c * e) * inv;
  r.at(1, 0) = (f * g - d * i) * inv;
  r.at(1, 1) = (a * i - c * g) * inv;
  r.at(1, 2) = (c * d - a * f) * inv;
  r.at(2, 0) = (d * h - e * g) * inv;
  r.at(2, 1) = (b * g - a * h) * inv;
  r.at(2, 2) = (a * e - b * d) * inv;
  // Undoing p = A * x + t gives x = A⁻¹ * p - A⁻¹ * t, so the 3x3 inverse must be complete first.
  // Scale 2 with offset 6 inverts to scale 0.5 with offset -3.
  const Vec3 t = translationPart();
  const Vec3 it = r.transformDirection(t);
  r.m[12] = -it.x;
  r.m[13] = -it.y;
  r.m[14] = -it.z;
  return r;
}

}  // namespace dg
