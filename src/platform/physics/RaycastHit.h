#pragma once
// The result of a ray cast: the collider hit, its body and object, the point and surface
// normal in world space, the distance from the ray's origin, and for static triangle meshes
// the index of the triangle hit (-1 otherwise).

#include "platform/math/Vec3.h"

namespace dg {

class Collider;
class Rigidbody;
class SceneObject;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  SceneObject* object = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0.0f;
  int triangleIndex = -1;
};

// Filters of a query. Layers are the objects' layer numbers (0..31) as bits of layerMask.
struct QueryOptions {
  const Rigidbody* ignoreBody = nullptr;  // skips every collider of this body
  bool hitTriggers = false;
  unsigned layerMask = ~0u;
};

}  // namespace dg
