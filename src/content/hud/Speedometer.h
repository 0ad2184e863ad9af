#pragma once
// The speedometer of the riding screen, every frame: the needle turns to (0, 0, -NeedleAngle)
// of the bike being ridden (the run controller's current bike record) and the label shows its
// speed as a whole number; while the touch-input bike is out, its needle and speed instead.
// Without a run controller or bike it leaves both as they are.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Node;
class Text;

class Speedometer : public Behaviour {
 public:
  Ref<Node> SpeedNeedle_Transform;
  Ref<Text> Speedometer_Text;

  void update() override;

 private:
  void show(float needleAngle, float speed);
};

}  // namespace dg
