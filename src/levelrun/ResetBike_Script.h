#pragma once
// A zone where a bike gets stuck (a pit, deep water): while the player stays inside, the bike
// is put back on the route every physics step.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Collider;
class PositionManager;

class ResetBike_Script : public Behaviour {
 public:
  Ref<PositionManager> PositionManagerScript_REF;

  void onTriggerStay(Collider& other) override;
};

}  // namespace dg
