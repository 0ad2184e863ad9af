#pragma once
// A source of drawn poses: something that moves nodes in steps (physics) and knows where
// they should be seen between steps. Each frame, before drawing, the drawing code asks every
// provider registered with the scene's DrawnPoses for the world position and rotation at
// which to draw its nodes; the node's own placement is left as it is. alpha is how far time
// lies between the last two fixed steps (Time::fixedStepAlpha()), 0 at the last step.
//
// A provider registers itself with scene.system<DrawnPoses>().addProvider(*this) and must
// remove itself before it goes away.

#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace dg {

class Node;

struct DrawnPose {
  const Node* node = nullptr;
  Vec3 position;
  Quat rotation;
};

class DrawnPoseProvider {
 public:
  virtual ~DrawnPoseProvider() = default;
  // Appends the poses to draw this frame.
  virtual void drawnPoses(float alpha, std::vector<DrawnPose>& out) = 0;
};

}  // namespace dg
