#include "platform/math/Quat.h"

#include <cmath>

namespace dg {

// A zero angle is left out rather than multiplied in as the identity: most calls turn about
// one axis (a spinning wheel, a yaw), and each angle left out spares a sine and a cosine.
Quat Quat::euler(float pitch, float yaw, float roll) {
  auto half = [](float degrees) { return degrees * math::kDegToRad * 0.5f; };
  Quat q = identity();
  if (yaw != 0.0f) q = {0, std::sin(half(yaw)), 0, std::cos(half(yaw))};
  if (pitch != 0.0f) q = q * Quat{std::sin(half(pitch)), 0, 0, std::cos(half(pitch))};
  if (roll != 0.0f) q = q * Quat{0, 0, std::sin(half(roll)), std::cos(half(roll))};
  return q;
}

Quat Quat::angleAxis(float degrees, const Vec3& axis) {
  const Vec3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  const float h = degrees * math::kDegToRad * 0.5f;
  const float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

namespace {

// Quaternion of an orthonormal basis given as its three columns.
Quat fromBasis(const Vec3& r, const Vec3& u, const Vec3& f) {
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

float wrapAngle(double radians) {
  return math::wrapDegrees(static_cast<float>(radians * (180.0 / 3.14159265358979323846)));
}

}  // namespace

Quat Quat::lookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vec3 r = cross(up, f);
  if (r.sqrMagnitude() < 1e-10f) {
    // Looking straight along up: pick any perpendicular right axis.
    r = cross(std::fabs(f.x) < 0.9f ? Vec3::right() : Vec3::forward(), f);
  }
  r = r.normalized();
  const Vec3 u = cross(f, r);
  return fromBasis(r, u, f);
}

Quat Quat::fromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = from.normalized();
  const Vec3 b = to.normalized();
  const float d = dot(a, b);
  if (d > 0.999999f) return identity();
  if (d < -0.999999f) {
    Vec3 axis = cross(Vec3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = cross(Vec3::up(), a);
    return angleAxis(180.0f, axis);
  }
  const Vec3 c = cross(a, b);
  return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Vec3 Quat::eulerAngles() const {
  // Entries of the rotation matrix of yaw * pitch * roll, in double precision so angles near
  // the poles read back exactly.
  const double qx = x, qy = y, qz = z, qw = w;
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m20 = 2.0 * (qx * qz - qw * qy);

  const double cosPitch = std::sqrt(m02 * m02 + m22 * m22);
  const double pitch = std::atan2(-m12, cosPitch);
  if (cosPitch > 1e-6) {
    return {wrapAngle(pitch), wrapAngle(std::atan2(m02, m22)), wrapAngle(std::atan2(m10, m11))};
  }
  // Pitch at +-90 degrees: yaw and roll turn about the same axis; keep roll at 0.
  return {wrapAngle(pitch), wrapAngle(std::atan2(-m20, m00)), 0.0f};
}

float angle(const Quat& a, const Quat& b) {
  const float d = std::fabs(dot(a, b));
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(math::clamp(d, 0.0f, 1.0f)) * math::kRadToDeg;
}

Quat slerp(const Quat& a, const Quat& b, float t) {
  t = math::clamp01(t);
  Quat end = b;
  float c = dot(a, b);
  if (c < 0.0f) {
    end = {-b.x, -b.y, -b.z, -b.w};
    c = -c;
  }
  if (c > 0.9995f) return lerp(a, end, t);
  const float theta = std::acos(c);
  const float s = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / s;
  const float wb = std::sin(t * theta) / s;
  return Quat{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb,
              a.w * wa + end.w * wb}
      .normalized();
}

Quat lerp(const Quat& a, const Quat& b, float t) {
  t = math::clamp01(t);
  const float s = dot(a, b) < 0.0f ? -1.0f : 1.0f;
  return Quat{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
              a.w + (b.w * s - a.w) * t}
      .normalized();
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float total = angle(from, to);
  if (total == 0.0f) return to;
  return slerp(from, to, std::min(1.0f, maxDegrees / total));
}

}  // namespace dg
