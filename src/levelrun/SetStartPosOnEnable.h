#pragma once
// Puts an object back to the pose it had when created whenever it is shown again (props a
// ride knocks over, the podium figures).

#include "platform/core/Behaviour.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace dg {

class SetStartPosOnEnable : public Behaviour {
 public:
  Vec3 StartPos;
  Quat StartRotation;

  void awake() override;
  void onEnable() override;
};

}  // namespace dg
