#include "riding/WheelColisionDetector.h"

#include "platform/fx/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "riding/BikeControl.h"
#include "state/Constants.h"

namespace dg {

namespace {

struct SprayRow {
  bool mud = false;
  bool brownDirt = false;
  bool defaultSmoke = false;
};

SprayRow rowOf(const Collider& surface) {
  if (surface.compareTag(Constants::MudTag)) return {true, false, false};
  if (surface.compareTag(Constants::MuddyTag)) return {false, true, false};
  if (surface.compareTag(Constants::GroundTag)) return {false, false, true};
  return {};
}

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

void apply(BikeControl& bike, const SprayRow& row) {
  setSpray(bike.Mud, row.mud);
  setSpray(bike.BrownDirt, row.brownDirt);
  setSpray(bike.DefaultSmoke, row.defaultSmoke);
}

// The bike whose sprays a surface switches: the current one, in free ride only.
BikeControl* sprayingBike(const Collider& other) {
  if (Constants::Current_Mode != ModeNumber::FreeRide || !other.isTrigger()) return nullptr;
  return BikeControl::Instance ? &*BikeControl::Instance : nullptr;
}

}  // namespace

void WheelColisionDetector::onTriggerEnter(Collider& other) {
  BikeControl* bike = sprayingBike(other);
  if (bike && bike->speed > kSprayingSpeed) apply(*bike, rowOf(other));
}

void WheelColisionDetector::onTriggerStay(Collider& other) {
  BikeControl* bike = sprayingBike(other);
  if (!bike) return;
  if (bike->speed > kSprayingSpeed) {
    apply(*bike, rowOf(other));
  } else if (bike->speed < kSprayingSpeed) {
    apply(*bike, {});
  }
}

void WheelColisionDetector::onTriggerExit(Collider& other) {
  BikeControl* bike = sprayingBike(other);
  if (!bike) return;
  if (other.compareTag(Constants::GroundTag)) setSpray(bike->DefaultSmoke, false);
  if (other.compareTag(Constants::MuddyTag)) setSpray(bike->BrownDirt, false);
  if (other.compareTag(Constants::MudTag)) setSpray(bike->Mud, false);
}

}  // namespace dg
