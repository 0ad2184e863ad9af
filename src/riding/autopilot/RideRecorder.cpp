/*
 * Compares the bike's crash flag with last step's, so each fall and each return counts once.
 */
#include "riding/autopilot/RideRecorder.h"

#include <algorithm>

#include "riding/BikeControl.h"

namespace dg {

void RideRecorder::fixedUpdate() {
  const BikeControl& b = *bike;
  if (b.crash && !wasCrashed_) ++crashes;
  if (!b.crash && wasCrashed_) ++respawns;
  wasCrashed_ = b.crash;
  maxSpeed = std::max(maxSpeed, b.speed);
}

}  // namespace dg
