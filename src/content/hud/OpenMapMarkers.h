#pragma once
// The free ride's marks over its mini-map picture of the roads: the rider's arrow, turned with
// the bike the map follows (MiniMap_Script::target), and one mark per pickup in play, a coin's
// disc or the diamond's rhombus, each over its pickup's ground position. A pickup taken leaves
// the map with it; a set laid out again brings its marks back.
//
// Sits on the map camera's object, so the marks show while the map does. They lie on the
// map's own layer at `groundHeight` (the picture's height), the rider's highest so no pickup
// hides it.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class FreemodeManager;
class MiniMap_Script;
class Node;

class OpenMapMarkers : public Behaviour {
 public:
  Ref<FreemodeManager> pickups;
  Ref<MiniMap_Script> map;
  int layer = 8;
  float groundHeight = 0.0f;
  float markerSize = 9.0f;

  // The marks' root, once the map has shown (its children: one "PickupMarker" per pickup of
  // the pool, in pool order, then the rider's "PlayerMarker").
  SceneObject* markers() const { return root_.get(); }

  void lateUpdate() override;
  void onDisable() override;

 private:
  void build();
  void followRider();
  void followPickups();

  Ref<SceneObject> root_;
  Ref<Node> rider_;
  std::vector<Ref<Node>> pickups_;
};

}  // namespace dg
