#pragma once
// One stunt checkpoint. When the player rides through it, it plays its sound, shows the
// checkpoint that follows it (the chain runs through nextwaypoint) and switches itself off.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Collider;

class CheckPointActivator : public Behaviour {
 public:
  Ref<SceneObject> nextwaypoint;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace dg
