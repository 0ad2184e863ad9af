/*
 * Steers a pickup-collecting rider by moving a target node: each physics step scans the pool
 * again, so the goal changes as soon as a pickup is taken or a set is laid out.
 */
#include "freeride/PickupRoute.h"

#include "freeride/FreemodeManager.h"
#include "platform/core/Node.h"
#include "riding/BikeControl.h"

namespace dg {

int PickupRoute::nextPickup(const Vec3& from) const {
  int best = -1;
  float bestDistance = 0.0f;
  for (int i = 0; i < static_cast<int>(pickups->Picksups.size()); ++i) {
    if (i == FreemodeManager::kDiamond || !pickups->pickupActive(i)) continue;
    // Squared distances rank the same as real ones (9 before 16 as 3 before 4) and need no square
    // root.
    const float d = (pickups->Picksups[static_cast<size_t>(i)]->position() - from).sqrMagnitude();
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  if (best < 0 && pickups->pickupActive(FreemodeManager::kDiamond))
    best = FreemodeManager::kDiamond;
  return best;
}

void PickupRoute::fixedUpdate() {
  // nextPickup() uses pickups unchecked, so this test must come first.
  if (!pickups || !target || !BikeControl::Instance) return;
  const int next = nextPickup(BikeControl::Instance->node().position());
  if (next >= 0) target->setPosition(pickups->Picksups[static_cast<size_t>(next)]->position());
}

}  // namespace dg
