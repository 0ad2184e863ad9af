/*
 * Scales the step by elapsed time, so `speed` is per second, not per step.
 */
#include "riding/SimpleMover.h"

#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace dg {

void SimpleMover::fixedUpdate() {
  rb->setPosition(rb->position() + Direction * speed * time().deltaTime());
}

}  // namespace dg
