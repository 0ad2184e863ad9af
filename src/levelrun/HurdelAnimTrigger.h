#pragma once
// Starts a hurdle's animation (a falling barrier, a swinging log) when the player comes near.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Animator;
class Collider;

class HurdelAnimTrigger : public Behaviour {
 public:
  Ref<Animator> Anim;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace dg
