/*
 * As a late update, copies the ground positions of the bike and the pickups onto flat marks at the
 * map's height. The marks are built on the first frame that has both references; from then on they
 * are moved, turned and switched, not remade. World heights are dropped, so a jumping bike does
 * not rise off the map.
 */
#include "content/hud/OpenMapMarkers.h"

#include <cmath>

#include "content/hud/MapMarkers.h"
#include "freeride/FreemodeManager.h"
#include "levelrun/MiniMap_Script.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace dg {

namespace {

// Each mark's lift over the picture: pickups over the roads, the rider over the pickups.
constexpr float kPickupLift = 0.6f;
constexpr float kRiderLift = 1.0f;

}  // namespace

void OpenMapMarkers::lateUpdate() {
  if (!pickups || !map) return;
  if (!root_) build();
  // Undoes the hiding left by onDisable, on the first late update after the map comes back.
  if (!root_->activeSelf()) root_->setActive(true);
  followRider();
  followPickups();
}

void OpenMapMarkers::onDisable() {
  if (root_) root_->setActive(false);
}

void OpenMapMarkers::build() {
  Scene& s = scene();
  SceneObject& root = s.createObject("OpenMapMarkers");
  root.setLayer(layer);
  root_ = root;
  for (size_t i = 0; i < pickups->Picksups.size(); ++i) {
    const MapMarker kind =
        static_cast<int>(i) == FreemodeManager::kDiamond ? MapMarker::Diamond : MapMarker::Coin;
    // Index i here is index i in Picksups; followPickups pairs the two by it.
    pickups_.push_back(
        makeMapMarker(s, root.node(), "PickupMarker", kind, markerSize, layer).node());
  }
  // Made last, so it draws over the pickups where they meet.
  rider_ =
      makeMapMarker(s, root.node(), "PlayerMarker", MapMarker::Player, markerSize, layer).node();
}

void OpenMapMarkers::followRider() {
  const Node* bike = map->target.get();
  rider_->object().setActive(bike != nullptr);
  if (!bike) return;
  const Vec3 at = bike->position();
  rider_->setPosition({at.x, groundHeight + kRiderLift, at.z});
  const Vec3 ahead = bike->forward();
  // Heading is measured from +z: ahead (1, 0, 0) gives atan2(1, 0), a turn of 90 degrees about up.
  // Pitch and lean are left out, so the arrow stays flat.
  rider_->setRotation(Quat::angleAxis(std::atan2(ahead.x, ahead.z) * math::kRadToDeg, Vec3::up()));
}

void OpenMapMarkers::followPickups() {
  for (size_t i = 0; i < pickups_.size() && i < pickups->Picksups.size(); ++i) {
    const bool inPlay = pickups->pickupActive(static_cast<int>(i));
    Node& mark = *pickups_[i];
    if (mark.object().activeSelf() != inPlay) mark.object().setActive(inPlay);
    if (!inPlay) continue;
    const Vec3 at = pickups->Picksups[i]->position();
    const Vec3 over{at.x, groundHeight + kPickupLift, at.z};
    if (mark.position() != over) mark.setPosition(over);
  }
}

}  // namespace dg
