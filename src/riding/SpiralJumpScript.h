#pragma once
// A spiral ramp: the touch-input bike hands itself over on entry (SetAnimtoGO), the ramp's own
// animator plays "StartSpiral" with the bike held by it, and the ramp's box collider is off so
// the bike does not enter again. 0.9 s later the bike is released to physics under its own
// parent; 0.9 s after that the bike leaves its spiral state and the collider is back on.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Animator;
class Node;
class Rigidbody;

class SpiralJumpScript : public Behaviour {
 public:
  Ref<Animator> anim;
  Ref<Rigidbody> BikeBody;
  Ref<Node> bikeparent;

  void SetAnimtoGO(Rigidbody& body, Node* parent);
  bool busy() const { return busy_; }

  void awake() override;
  void onDisable() override;

 private:
  Routine release();
  void setColliderOn(bool on);
  void releaseBike();
  void endSpiral();

  bool busy_ = false;
  bool holding_ = false;
};

}  // namespace dg
