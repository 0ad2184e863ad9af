#pragma once
// Moves a rigid body by Direction x speed every physics step (the menu's showroom drift).

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class Rigidbody;

class SimpleMover : public Behaviour {
 public:
  Vec3 Direction;      // data
  float speed = 0.0f;  // data
  Ref<Rigidbody> rb;   // data

  void fixedUpdate() override;
};

}  // namespace dg
