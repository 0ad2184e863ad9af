#pragma once
// Fades a computer rider out as it comes close to the riding camera, so a rider passing
// between the camera and the player's bike (at the start, in a bunch) shows as a ghost instead
// of filling the screen. Acts on the rider's own materials: fully drawn beyond fadeEnd metres
// from the main camera, blended down to minimumAlpha at fadeStart.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace dg {

class Camera;

class NearCameraFade : public Behaviour {
 public:
  std::vector<MaterialPtr> materials;
  float fadeStart = 1.8f;
  float fadeEnd = 3.5f;
  float minimumAlpha = 0.15f;

  void lateUpdate() override;
  void onDisable() override;

 private:
  void apply(float alpha);
  float shown_ = 1.0f;
  Ref<Camera> camera_;
};

}  // namespace dg
