#pragma once
// The free ride's waiting-time badge: once the waiting time has run out it hides itself.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class TimerAnimaton : public Behaviour {
 public:
  // The badge's parts, as the scene lays them out.
  Ref<SceneObject> Needle;
  Ref<SceneObject> LookedObj;
  Ref<SceneObject> FillImage;

  void onEnable() override;
};

}  // namespace dg
