#include "riding/WheelColisionDetector.h"

#include <string_view>

#include "platform/core/Scene.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "riding/BikeControl.h"
#include "riding/WheelSurfaceMap.h"
#include "state/Constants.h"

namespace dg {

namespace {

// Which of the sprayed surfaces a tag is: 0 mud, 1 muddy, 2 ground, -1 none.
int surfaceOf(std::string_view tag) {
  if (tag == Constants::MudTag) return 0;
  if (tag == Constants::MuddyTag) return 1;
  if (tag == Constants::GroundTag) return 2;
  return -1;
}
int surfaceOf(const Collider& volume) {
  return surfaceOf(std::string_view(volume.tag()));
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
BikeControl* sprayingBike() {
  if (Constants::Current_Mode != ModeNumber::FreeRide) return nullptr;
  return BikeControl::Instance ? &*BikeControl::Instance : nullptr;
}

}  // namespace

void WheelColisionDetector::enter(BikeControl& bike, int surface) {
  if (surface >= 0) ++inside_[static_cast<size_t>(surface)];
  if (bike.speed > kSprayingSpeed) apply(bike, surface);
}

void WheelColisionDetector::stay(BikeControl& bike, int surface) {
  if (bike.speed > kSprayingSpeed) {
    apply(bike, surface);
  } else if (bike.speed < kSprayingSpeed) {
    apply(bike, -1);
  }
}

void WheelColisionDetector::exit(BikeControl& bike, int surface) {
  if (surface < 0) return;
  int& pieces = inside_[static_cast<size_t>(surface)];
  // Still on another piece of it (never below none: an exit without its enter counts too).
  if (pieces > 0 && --pieces > 0) return;
  setSpray(bike.*kSprayOf[surface], false);
}

void WheelColisionDetector::onTriggerEnter(Collider& other) {
  BikeControl* bike = sprayingBike();
  if (bike && other.isTrigger()) enter(*bike, surfaceOf(other));
}

void WheelColisionDetector::onTriggerStay(Collider& other) {
  BikeControl* bike = sprayingBike();
  if (bike && other.isTrigger()) stay(*bike, surfaceOf(other));
}

void WheelColisionDetector::onTriggerExit(Collider& other) {
  BikeControl* bike = sprayingBike();
  if (bike && other.isTrigger()) exit(*bike, surfaceOf(other));
}

// A scene's map answers its road surfaces from the road lines. The sensor's ball stays on:
// the other triggers the wheel passes (pools, pickups, drum groups) still count as surfaces.
WheelSurfaceMap* WheelColisionDetector::surfaceMap() {
  if (!map_) {
    map_ = scene().findObjectOfType<WheelSurfaceMap>();
    SphereCollider* ball = getComponent<SphereCollider>();
    reach_ = ball ? ball->radius() : 0.0f;
  }
  return map_.get();
}

// The map's answer for this step, as a volume entered, stayed in or left.
void WheelColisionDetector::fixedUpdate() {
  BikeControl* bike = sprayingBike();
  WheelSurfaceMap* map = bike ? surfaceMap() : nullptr;
  if (!map) return;
  const std::string_view tag = map->surfaceTouching(node().position(), reach_);
  const bool onSurface = !tag.empty();
  const int surface = surfaceOf(tag);
  if (onSurface == onMapSurface_ && surface == mapSurface_) {
    if (onSurface) stay(*bike, surface);
    return;
  }
  if (onMapSurface_) exit(*bike, mapSurface_);
  if (onSurface) enter(*bike, surface);
  onMapSurface_ = onSurface;
  mapSurface_ = surface;
}

}  // namespace dg
