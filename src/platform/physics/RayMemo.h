#pragma once
// Internal to the physics folder: the last answer of a ray cast its owner keeps asking (the
// ground under a wheel), with what the answer depended on. The world answers a repeat of the
// same ray from it while no static solid has changed and no body has come near the ray.

#include <cstdint>

#include "platform/math/Vec3.h"
#include "platform/physics/RaycastHit.h"

namespace dg {

struct RayMemo {
  Vec3 origin;
  Vec3 direction;
  float maxDistance = 0.0f;
  const Rigidbody* ignoreBody = nullptr;
  uint64_t staticsVersion = 0;  // of the world when asked; 0 while nothing is remembered
  bool found = false;
  RaycastHit hit;
};

}  // namespace dg
