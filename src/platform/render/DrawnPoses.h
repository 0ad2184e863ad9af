#pragma once
// The drawn poses of a scene: the world matrices at which nodes are drawn when a provider
// (the physics layer's interpolated bodies) places them between steps. A node whose pose is
// provided is drawn there with its own scale; everything below it moves along with it, so a
// bike's parts follow its interpolated body. Nodes with no provided pose above them are drawn
// where they are.

#include <unordered_map>
#include <vector>

#include "platform/core/SceneSystem.h"
#include "platform/math/Mat4.h"
#include "platform/render/DrawnPoseProvider.h"

namespace dg {

class Node;

class DrawnPoses : public SceneSystem {
 public:
  void addProvider(DrawnPoseProvider& provider);
  void removeProvider(DrawnPoseProvider& provider);

  // Asks every provider for this frame's poses; the drawing code calls it once a frame.
  void refresh(float alpha);
  // The world matrix to draw the node with.
  Mat4 drawnWorld(const Node& node) const;
  // The same through the drawn poses of the node's own scene, if it has any.
  static Mat4 of(const Node& node);

 private:
  std::vector<DrawnPoseProvider*> providers_;
  std::vector<DrawnPose> poses_;
  // For each provided node: its drawn matrix times the inverse of its real one, which carries
  // any node below it from where it is to where it is drawn.
  std::unordered_map<const Node*, Mat4> corrections_;
};

}  // namespace dg
