#pragma once
// A zone the player may not ride into: entering it puts the bike back on the route.

#include "platform/core/Behaviour.h"

namespace dg {

class Collider;

class RestrictedArea : public Behaviour {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace dg
