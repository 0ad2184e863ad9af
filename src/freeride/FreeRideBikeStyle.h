#pragma once
// The free ride's second bike style: the touch-input bike (BikeController), ridden on the
// open map beside the profile's bike. Key B (or the controller's Back button) swaps the two
// while the ride is under way: the other bike takes the place and heading of the one ridden
// so far, which is put away, and the chase camera, the mini-map and the rear camera follow
// the bike now ridden; the profile's rider sits on it. The touch bike rides until swapped back; off
// the map or asked for a respawn it is put down at the free ride's respawn points as the other bike
// is. On a touch screen the on-screen riding buttons drive it, elsewhere the keyboard and
// controller. The metres ridden on each bike are counted while the ride is under way.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class BikeController;
class FreeModeHandler;
class Node;
class SceneObject;
class controlHub;

class FreeRideBikeStyle : public Behaviour {
 public:
  // How high above the place of the other bike a swapped-in bike is put down.
  static constexpr float kDropHeight = 0.3f;

  Ref<FreeModeHandler> handler;             // data
  Ref<BikeController> touchBike;            // data: inactive until chosen
  Ref<SceneObject> MaleRider, FemaleRider;  // data: the touch bike's riders
  // Asked for at launch: the ride swaps to the touch bike as soon as it is under way (and the
  // flag goes back to false).
  bool StartOnTouchBike = false;

  // A bike moved further than this in one frame was put down elsewhere (a respawn), not ridden.
  static constexpr float kMaxRiddenStep = 5.0f;

  bool touchBikeRidden() const { return touchRidden_; }
  float profileBikeMetres() const { return profileMetres_; }
  float touchBikeMetres() const { return touchMetres_; }
  Node& touchBikeNode() const;
  // Swaps the bike being ridden; false (nothing done) while no ride is under way.
  bool SwapBikeStyle();
  // Puts the touch bike down at a respawn point, standing still.
  void placeTouchBike(const Node& spot);

  void update() override;

 private:
  void rideTouchBike();
  void rideProfileBike();
  void follow(Node& bike);
  void countRidden();

  bool touchRidden_ = false;
  bool counting_ = false;  // last_ is the ridden bike's place on the frame before
  Vec3 last_;
  float profileMetres_ = 0.0f;
  float touchMetres_ = 0.0f;
};

}  // namespace dg
