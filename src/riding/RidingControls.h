#pragma once
// Letting go of every riding control of the current player bike at once: throttle, hand
// brake, gear shift and steering, with its sprays switched off. The run controllers do it when
// a ride is paused, hit by a hurdle or finished.

namespace dg {

void releaseRidingControls();

}  // namespace dg
