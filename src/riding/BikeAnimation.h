#pragma once
// The rider on a player bike. BikeAnimation sits on the rider figure (the object with the
// rider's Animator, a child of the bike's visible body) and:
// - feeds the animator's "speed" and "right" parameters from the bike;
// - pins hands and feet to the bike's IK points while ikActive (onAnimatorIK);
// - probes ahead of the bike for head-on crashes into untagged scenery (speed above 50, not
//   InSpline), then throws the rider off as a ragdoll and respawns bike and rider RestTime
//   (5 s) later; a knockout hurdle (KnockOutModeCrash) does the same with a 4 s delay;
// - switches the level's ground-effect particles by speed.
// While no crash is pending the rider is kept seated, animated and non-ragdoll, and the bike
// node's roll is held at 0. The rider created last is published in BikeAnimation::Instance.

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace dg {

class Animator;
class AudioSource;
class BikeControl;
class Node;
class Rigidbody;

class BikeAnimation : public Behaviour {
 public:
  class IKPointsClass {
   public:
    Ref<Node> rightHand;
    Ref<Node> leftHand;
    Ref<Node> rightFoot;
    Ref<Node> leftFoot;
  };

  static inline Ref<BikeAnimation> Instance;
  // Raised when a crashed bike of a knockout or stunt ride is to be put back on its route;
  // the standings do it.
  static inline Event<> BackOnRoute_Event;

  bool InSpline = true;
  Ref<Animator> animator;
  bool ikActive = false;
  float RestTime = 5.0f;
  IKPointsClass IKPoints;       // data
  Ref<Node> myBike;             // data: the node carrying BikeControl
  Ref<Node> player;             // data: the rider's root node
  Ref<Node> eventPoint;         // data: origin and direction of the crash probe
  Ref<AudioSource> crashSound;  // data
  Ref<Rigidbody> bikeRigidbody;
  Ref<BikeControl> BikeScript;
  Vec3 myPosition;
  Quat myRotation;
  float timer = 0.0f;
  float steer = 0.0f;
  float speed = 0.0f;
  float groundedTime = 0.0f;
  bool grounded = true;
  int Bikeindex = 0;

  // Re-seats the rider; after a crash also puts the bike back on its wheels.
  void RespawnCrashedBike();
  // Throws the rider off at once (knockout hurdle); respawn 4 s later.
  void KnockOutModeCrash();
  // true: every body in the rider's hierarchy simulated and its colliders on; false: off.
  void DisableRagdoll(bool on);

  void awake() override;
  void onEnable() override;
  void update() override;
  void onAnimatorIK(int layer) override;

 private:
  std::optional<int> rideLevelNumber() const;
  Vec3 updateGroundEffects();
  void probeForCrash(const Vec3& direction);
  void throwRiderOff(float respawnDelay);
  void reseatRider();
  void levelBikeRoll();
  void feedAnimator(float dt);
  void pinLimb(int goal, const Ref<Node>& target);

  bool seated_ = false;  // the rider sits on the bike as a non-ragdoll: re-seating can wait
};

}  // namespace dg
