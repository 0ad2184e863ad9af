#pragma once
// Where a rider who collects the pickups rides next: the nearest coin in play, and the
// diamond once no coin is left, seen from the current player bike (taking the diamond last takes
// the whole set, which lays the next layout out at once). Moves `target` there every physics step;
// the free-ride run controller offers that node to the autopilot as its finish target.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class FreemodeManager;
class Node;

class PickupRoute : public Behaviour {
 public:
  Ref<FreemodeManager> pickups;
  Ref<Node> target;

  // The pickup index to ride to from `from`, or -1 when none is in play.
  int nextPickup(const Vec3& from) const;

  void fixedUpdate() override;
};

}  // namespace dg
