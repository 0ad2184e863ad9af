#pragma once
// Switches an object off some time after it is shown (the crash pictures of a hurdle hit use
// it to disappear again): Target_OBJ when set, else its own object.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class ObjectDeactivator_Script : public Behaviour {
 public:
  bool OnEnableDeactivation_Bool = true;
  Ref<SceneObject> Target_OBJ;
  float DeactivationTime = 3.0f;

  // Schedules Deactivate_Func after DeactivationTime (bound to buttons and animation events).
  void DeactivateDelayer_Func();
  void Deactivate_Func();

  void awake() override;
  void onEnable() override;
};

}  // namespace dg
