#pragma once
// A spline section (a loop): entered by the player's bike above speed 35, it carries the bike
// along the section's SplinePath by travel fraction, at (animSpeed + 0.25) of the path a
// second, with its heading and roll frozen at MaintainPos while it pitches through the loop,
// and a stunt camera watching. On the path the bike keeps twice its entry speed along the
// path, so it leaves the loop at that speed and gravity builds up nothing meanwhile; it is
// pitched along the path (its wheels on the loop's road), keeping MaintainPos's heading. At the
// end the chase rig gets the camera back and the bike its own rotation freezes; 5 s later both
// sections of the track show again. A travel cut short (the section's scene unloaded) ends the same
// way at once.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace dg {

class Collider;
class Node;
class Rigidbody;
class SplinePath;

class FollowSpline : public Behaviour {
 public:
  float animSpeed = 0.0f;  // data
  Ref<SceneObject> bike;
  Ref<SceneObject> PlayerCamParent;  // data: the chase camera rig
  Ref<SceneObject> PlayerCam;        // data
  Ref<SceneObject> StuntCam;         // data
  Ref<Node> StuntCamPos;             // data
  bool Looping = false;
  bool isSplineStart = false;
  bool Spline1st = false;
  Ref<SceneObject> Spline1;  // data
  Ref<SceneObject> Spline2;  // data
  Ref<Node> LookAtCam;       // data
  Vec3 MaintainPos;          // data
  Ref<SplinePath> spline;    // data: the path the first follower rides
  int ridden = 0;            // travels started, for the ride's report

  bool busy() const { return busy_; }

  void awake() override;
  void onTriggerEnter(Collider& other) override;
  void onDisable() override;

 private:
  void takeCamera();
  Routine travel();
  void endTravel();
  Rigidbody* bikeBody() const;

  Quat pathRotation(float s) const;

  bool busy_ = false;
  float pathSpeed_ = 0.0f;     // metres a second along the path while travelling
  int constraintsBefore_ = 0;  // the bike's own freezes, given back after the travel
};

}  // namespace dg
