/*
 * Turns Target by a fixed angle each frame and, on request, runs a slowing spin about the y axis
 * as a routine. Both use Rotation_Speed, so while a spin slows down, any axis turned on in
 * update() slows with it.
 */
#include "frontend/ObjectRotationalScript.h"

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"

namespace dg {

void ObjectRotationalScript::update() {
  if (!Target) return;
  if (XRotation_Bool) Target->rotate({-Rotation_Speed, 0.0f, 0.0f});
  if (YRotation_Bool) Target->rotate({0.0f, Rotation_Speed, 0.0f});
  if (ZRotation_Bool) Target->rotate({0.0f, 0.0f, Rotation_Speed});
}

void ObjectRotationalScript::StartShowOffRotation_Func() {
  // Two spins at once would both turn the model and both slow the shared speed.
  stopRoutine(showingOff_);
  Rotation_Speed = MaxRotation_Speed;
  showingOff_ = startRoutine(showOff());
}

Routine ObjectRotationalScript::showOff() {
  for (;;) {
    Target->rotate({0.0f, Rotation_Speed, 0.0f});
    co_await waitSeconds(kShowOffStepSeconds);
    // At speed 100 and a 0.02 s frame this takes off 6, leaving 94.
    Rotation_Speed -= kShowOffSlowing * time().deltaTime() * Rotation_Speed;
    const float yaw = math::wrapDegrees(Target->localEulerAngles().y);
    const bool facing = yaw > kRestYawFrom && yaw < kRestYawTo;
    // A slow model keeps turning until its yaw lies between 70 and 90, so the final snap to 90
    // covers less than 20 degrees. The speed falls below zero only after a frame longer than a
    // third of a second, which also ends the spin.
    if ((Rotation_Speed < kRestingSpeed && facing) || Rotation_Speed < 0.0f) break;
  }
  finishShowOff();
}

void ObjectRotationalScript::finishShowOff() {
  Rotation_Speed = MaxRotation_Speed;
  Target->setLocalEulerAngles({0.0f, kRestYawTo, 0.0f});
}

}  // namespace dg
