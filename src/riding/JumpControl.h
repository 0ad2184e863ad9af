#pragma once
// A jump ramp: a trigger volume that, entered by the player's bike at minSpeed or more, flies
// the bike along the ramp's parabola (a ParabolaPath) while a fixed stunt camera watches and
// the rider plays a random trick ("Stunt1" to "Stunt3"; none in stunt mode, where hands and
// feet stay on the bars). The ramp is busy from entry until resetCampos(), which the
// parabola's end of flight calls and which hands the camera back to the chase rig (and puts
// the stunt camera away, so it draws nothing more); a flight cut short (the ride reset, the
// ramp's scene unloaded) hands it back the same way.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Animator;
class BikeAnimation;
class BikeControl;
class Collider;
class Node;
class ParabolaPath;

class JumpControl : public Behaviour {
 public:
  Ref<Animator> Anim;
  Ref<Node> JumpStartpos;      // data: the parabola's first point
  Ref<ParabolaPath> Parabola;  // data
  float minSpeed = 40.0f;      // data
  Ref<Node> FixedCamPos;       // data
  Ref<Node> LandingPos;        // data
  float t = 0.0f;
  bool canfollow = false;
  bool stunt = false;
  Ref<Node> FC;               // data: the fixed stunt camera
  Ref<Node> playercam;        // data
  Ref<Node> PlayerCamParent;  // data: the chase camera rig
  Ref<Node> player;
  std::vector<Ref<Node>> playerBikes;  // data; the run controller's bikes when left empty
  int ridden = 0;                      // flights started, for the ride's report

  // Ends a jump: the chase rig and its camera back on, helmet straight, rider's hands back.
  void resetCampos();
  bool busy() const { return busy_; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

 private:
  Routine takePlayerLater();
  void takePlayer();
  BikeControl* playerBike() const;
  BikeAnimation* rider() const;
  void takeCamera();

  bool busy_ = false;
  bool riderWasInSpline_ = false;
};

}  // namespace dg
