/*
 * Turns a bike's entry into one timed roll. The trigger handler picks the bike and the target
 * angles, the roll() routine eases toward them, and a delayed call clears `inalready`, which
 * blocks further entries until then.
 */
#include "riding/JumpStyles.h"

#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "riding/BikeController.h"
#include "state/Constants.h"

namespace dg {

namespace {

constexpr float kRollDegrees = 70.0f;
// A bike this far or further below the zone passes under it without rolling.
constexpr float kReachBelow = 5.0f;
constexpr float kRollStepSeconds = 0.02f;
// Progress of the roll a second, so it takes about half a second.
constexpr float kRollRate = 2.0f;
constexpr float kRearmDelay = 5.0f;

// One turn is enough here: 350 + 70 comes back as 60, and 10 - 70 as 300.
float wrapDegrees(float z) {
  if (z > 360.0f) return z - 360.0f;
  if (z < 0.0f) return z + 360.0f;
  return z;
}

}  // namespace

void JumpStyles::onTriggerEnter(Collider& other) {
  if (inalready || !other.compareTag(Constants::PlayerTag)) return;
  BikeController* bike = other.object().getComponentInParent<BikeController>();
  if (!bike) return;
  target = bike->node();
  inalready = true;
  // With the zone at height 10, a bike at 6 rolls and one at 5 does not.
  if (!(node().position().y < target->position().y + kReachBelow)) return;
  StartRot = target->localEulerAngles();
  const float side = random().range(0, 2) == 0 ? kRollDegrees : -kRollDegrees;
  TargetRot = {StartRot.x, StartRot.y, wrapDegrees(StartRot.z + side)};
  startRoutine(roll());
}

Routine JumpStyles::roll() {
  while (target) {
    const Vec3 now = target->localEulerAngles();
    // Blends from the present angle, not from StartRot; the factor starts at 0, so the first step
    // turns nothing.
    target->setLocalEulerAngles(lerp(now, TargetRot, jumpStyleoSpeed));
    co_await waitSeconds(kRollStepSeconds);
    jumpStyleoSpeed += kRollRate * time().deltaTime();
    if (jumpStyleoSpeed > 1.0f) break;
  }
  jumpStyleoSpeed = 0.0f;
  if (target) target->setLocalEulerAngles(TargetRot);
  invoke("inalreadyFalse", kRearmDelay, [this] { inalreadyFalse(); });
}

}  // namespace dg
