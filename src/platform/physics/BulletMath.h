#pragma once
// Internal to the physics folder, included only by its .cpp files: conversions between the
// engine's math types and Bullet's.

#include <LinearMath/btTransform.h>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace dg::bullet {

inline btVector3 toBt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
inline Vec3 toDg(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat toDg(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform toBt(const Vec3& p, const Quat& q) {
  return btTransform(toBt(q), toBt(p));
}

}  // namespace dg::bullet
