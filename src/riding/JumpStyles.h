#pragma once
// A roll zone for the touch-input bike (one carrying a BikeController): entered while idle, it
// becomes busy and, if the bike is no more than 5 units below the zone, rolls it 70 degrees
// to one side or the other (chosen at random) over about half a second; 5 s after the roll
// inalreadyFalse() re-arms the zone. A bike entering from further below does not roll, and
// the zone stays busy until something re-arms it.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class Collider;
class Node;

class JumpStyles : public Behaviour {
 public:
  Ref<Node> target;
  Vec3 StartRot;
  Vec3 TargetRot;
  float jumpStyleoSpeed = 0.0f;
  bool inalready = false;

  void inalreadyFalse() { inalready = false; }

  void onTriggerEnter(Collider& other) override;

 private:
  Routine roll();
};

}  // namespace dg
