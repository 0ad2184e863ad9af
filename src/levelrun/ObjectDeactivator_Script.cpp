/*
 * Schedules a switch-off each time it is enabled, through message names that awake() registers.
 */
#include "levelrun/ObjectDeactivator_Script.h"

namespace dg {

void ObjectDeactivator_Script::awake() {
  onMessage("Deactivate_Func", &ObjectDeactivator_Script::Deactivate_Func);
  onMessage("DeactivateDelayer_Func", &ObjectDeactivator_Script::DeactivateDelayer_Func);
}

void ObjectDeactivator_Script::onEnable() {
  DeactivateDelayer_Func();
}

void ObjectDeactivator_Script::DeactivateDelayer_Func() {
  // The delay is read here, so changing DeactivationTime later affects only the next scheduling.
  invoke("Deactivate_Func", DeactivationTime);
}

void ObjectDeactivator_Script::Deactivate_Func() {
  SceneObject& target = Target_OBJ ? *Target_OBJ : object();
  target.setActive(false);
}

}  // namespace dg
