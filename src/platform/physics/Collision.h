#pragma once
// What a collision callback receives: the other collider of the pair, its body and object,
// and the contact points of the step in which the contact began. Seen from the receiving
// side: normals point from the other collider toward this one, and relativeVelocity is this
// side's velocity minus the other's at the first contact point. An exit carries no points.

#include <vector>

#include "platform/math/Vec3.h"

namespace dg {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
  Vec3 point;
  Vec3 normal;
  float separation = 0.0f;  // negative while the shapes overlap
};

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // its attached body, if any
  SceneObject* object = nullptr;   // its object
  Vec3 relativeVelocity;
  Vec3 impulse;  // total impulse the solver applied to this side during the step
  std::vector<ContactPoint> contacts;
};

}  // namespace dg
