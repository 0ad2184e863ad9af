/*
 * Creates the scene object that carries the frame-rate behaviour and sets its physics step before
 * handing it back: 1 / 0.02 gives 50 steps a second.
 */
#include "content/uikit/QualityWatch.h"

#include "frontend/QualitySettingsAdjusterScript.h"
#include "platform/core/Scene.h"

namespace dg {

namespace {
constexpr float kRidingPhysicsStep = 0.02f;
}  // namespace

QualitySettingsAdjusterScript& buildQualityWatch(Scene& scene) {
  QualitySettingsAdjusterScript& watch =
      scene.createObject("QualitySettings").addComponent<QualitySettingsAdjusterScript>();
  watch.PhysicsStep = kRidingPhysicsStep;
  return watch;
}

}  // namespace dg
