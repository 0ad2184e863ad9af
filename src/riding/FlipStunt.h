#pragma once
// A flip ramp: entered by the player's bike above speed 30, it plays the bike's own flip clip
// ("Flip" on the ramp named "Flip1", "Flip2" on the other) in slow motion (time scale 0.5)
// from a stunt camera pose, with the HUD hidden. 1.7 s of game time later the chase rig gets
// the camera back, the bike returns to physics at full speed with the speed it came in at (it
// flips where it stands and rides on from there); 4 s after that both ramps and
// the brake light show again. The clip's end event (BikeControl::dissableMyFlipAnimation)
// turns the bike's animator off. A flip cut short (the ramp's scene unloaded) ends the same
// way at once.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class Animator;
class BikeControl;
class Collider;
class Node;

class FlipStunt : public Behaviour {
 public:
  Ref<SceneObject> Player;
  Ref<SceneObject> StuntCam;   // data
  Ref<Node> CamPos1;           // data: carries an audio source
  Ref<Node> CamPos2;           // data: carries an audio source
  Ref<SceneObject> PlayerCam;  // data: the chase camera rig
  Ref<SceneObject> Flip1;      // data
  Ref<SceneObject> Flip2;      // data
  bool Flip1st = false;
  int ridden = 0;  // flips started, for the ride's report

  bool busy() const { return busy_; }

  void onTriggerEnter(Collider& other) override;
  void onDisable() override;

 private:
  void startFlip(BikeControl& bike, Animator& bikeAnimator);
  Routine endFlip();
  void returnToRide();
  void showRamps();

  bool busy_ = false;
  Vec3 entryVelocity_;
  bool riding_ = false;  // between the start of the flip and the return to the ride
};

}  // namespace dg
