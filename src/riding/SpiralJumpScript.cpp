/*
 * Runs the hand-over of a bike as a timed sequence. SetAnimtoGO stores the bike and starts
 * release(), which calls releaseBike() and then endSpiral(). Two flags record how far it got:
 * `holding_` until the release, `busy_` until the end.
 */
#include "riding/SpiralJumpScript.h"

#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeController.h"

namespace dg {

namespace {

// The spiral clip holds the bike this long, then it falls free; as long again until the ramp
// takes a bike once more.
constexpr float kHoldSeconds = 0.9f;

}  // namespace

void SpiralJumpScript::awake() {
  anim = getComponent<Animator>();
}

void SpiralJumpScript::SetAnimtoGO(Rigidbody& body, Node* parent) {
  BikeBody = body;
  bikeparent = parent;
  busy_ = holding_ = true;
  if (anim) anim->setTrigger("StartSpiral");
  setColliderOn(false);
  startRoutine(release());
}

void SpiralJumpScript::setColliderOn(bool on) {
  if (BoxCollider* box = getComponent<BoxCollider>()) box->setEnabled(on);
}

Routine SpiralJumpScript::release() {
  co_await waitSeconds(kHoldSeconds);
  releaseBike();
  co_await waitSeconds(kHoldSeconds);
  endSpiral();
}

void SpiralJumpScript::releaseBike() {
  // Cleared first, so a later onDisable() does not release the same bike twice.
  holding_ = false;
  if (!BikeBody) return;
  BikeBody->setConstraints(RigidbodyConstraints::None);
  BikeBody->node().setParent(bikeparent.get());
}

void SpiralJumpScript::endSpiral() {
  busy_ = false;
  if (BikeBody) {
    if (BikeController* bike = BikeBody->getComponent<BikeController>())
      bike->spiraljumpbool = false;
  }
  setColliderOn(true);
}

// Finishes whatever is still open when the ramp is switched off: both steps during the hold, only
// the second after it, so bike and collider are not left mid-spiral.
void SpiralJumpScript::onDisable() {
  if (holding_) releaseBike();
  if (busy_) endSpiral();
}

}  // namespace dg
