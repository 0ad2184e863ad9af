/*
 * Releases throttle, brake and shift through the current BikeCamera, sprays and steering through
 * the current BikeControl; both must exist.
 */
#include "riding/RidingControls.h"

#include "riding/BikeCamera.h"
#include "riding/BikeControl.h"

namespace dg {

void releaseRidingControls() {
  BikeCamera::instance->BikeAccelForward(0.0f);
  BikeCamera::instance->BikeHandBrake(false);
  BikeCamera::instance->BikeShift(false);
  BikeControl::Instance->DisableAllParticles();
  BikeControl::Instance->steerAmount = 0.0f;
}

}  // namespace dg
