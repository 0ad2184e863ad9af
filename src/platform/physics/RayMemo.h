#pragma once
// Internal to the physics folder: the last answer of a ray cast its owner keeps asking (the
// ground under a wheel), with what the answer depended on. A query answers a repeat of the
// same ray from it while no static solid has changed and nothing that moves is near the ray.

#include <cstdint>

#include "platform/math/Vec3.h"
#include "platform/physics/RaycastHit.h"

namespace dg {

struct RayMemo {
  Vec3 origin;
  Vec3 direction;
  float maxDistance = 0.0f;
  const Rigidbody* ignoreBody = nullptr;
  // Of the world when asked; 0 while the answer may not be reused (nothing asked yet, or a
  // body was hit).
  uint64_t staticsVersion = 0;
  bool found = false;
  RaycastHit hit;
};

}  // namespace dg
