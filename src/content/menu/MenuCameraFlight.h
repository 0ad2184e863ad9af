#pragma once
// On the menu camera: when the camera's fly-in ends (its animation's "FlightEnded" event) the
// skip button has nothing left to skip and hides.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class MenuCameraFlight : public Behaviour {
 public:
  Ref<SceneObject> skipButton;

  void awake() override;
};

}  // namespace dg
