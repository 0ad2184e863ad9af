#include "riding/WheelColisionDetector.h"

#include "platform/fx/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "riding/BikeControl.h"
#include "state/Constants.h"

namespace dg {

namespace {

// Which of the sprayed surfaces a volume is: 0 mud, 1 muddy, 2 ground, -1 none.
int surfaceOf(const Collider& volume) {
  if (volume.compareTag(Constants::MudTag)) return 0;
  if (volume.compareTag(Constants::MuddyTag)) return 1;
  if (volume.compareTag(Constants::GroundTag)) return 2;
  return -1;
}

// The spray each surface runs, in the same order.
Ref<ParticleEffect> BikeControl::*const kSprayOf[] = {&BikeControl::Mud, &BikeControl::BrownDirt,
                                                      &BikeControl::DefaultSmoke};

void setSpray(const Ref<ParticleEffect>& spray, bool on) {
  if (!spray) return;
  if (on) {
    spray->object().setActive(true);
    spray->play();
  } else {
    spray->stop();
    spray->object().setActive(false);
  }
}

// The surface's row of the table: its own spray on, the other two off (all off for -1).
void apply(BikeControl& bike, int surface) {
  for (int s = 0; s < 3; ++s) setSpray(bike.*kSprayOf[s], s == surface);
}

// The bike whose sprays a surface switches: the current one, in free ride only.
BikeControl* sprayingBike(const Collider& other) {
  if (Constants::Current_Mode != ModeNumber::FreeRide || !other.isTrigger()) return nullptr;
  return BikeControl::Instance ? &*BikeControl::Instance : nullptr;
}

}  // namespace

void WheelColisionDetector::onTriggerEnter(Collider& other) {
  BikeControl* bike = sprayingBike(other);
  if (!bike) return;
  const int surface = surfaceOf(other);
  if (surface >= 0) ++inside_[surface];
  if (bike->speed > kSprayingSpeed) apply(*bike, surface);
}

void WheelColisionDetector::onTriggerStay(Collider& other) {
  BikeControl* bike = sprayingBike(other);
  if (!bike) return;
  if (bike->speed > kSprayingSpeed) {
    apply(*bike, surfaceOf(other));
  } else if (bike->speed < kSprayingSpeed) {
    apply(*bike, -1);
  }
}

void WheelColisionDetector::onTriggerExit(Collider& other) {
  BikeControl* bike = sprayingBike(other);
  const int surface = surfaceOf(other);
  if (!bike || surface < 0) return;
  // Still on another piece of it (never below none: an exit without its enter counts too).
  if (inside_[surface] > 0 && --inside_[surface] > 0) return;
  setSpray(bike->*kSprayOf[surface], false);
}

}  // namespace dg
