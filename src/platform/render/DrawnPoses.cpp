/*
 * Collects the poses of the registered providers and turns each into a correction matrix, which
 * lookups apply to the node or anything below it. refresh must run before the frame's lookups,
 * which otherwise use the corrections of an earlier one.
 */
#include "platform/render/DrawnPoses.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace dg {

void DrawnPoses::addProvider(DrawnPoseProvider& provider) {
  if (std::find(providers_.begin(), providers_.end(), &provider) == providers_.end()) {
    providers_.push_back(&provider);
  }
}

void DrawnPoses::removeProvider(DrawnPoseProvider& provider) {
  std::erase(providers_, &provider);
  // All corrections go, not just this provider's, so nodes draw at their real place until the next
  // refresh.
  corrections_.clear();
}

void DrawnPoses::refresh(float alpha) {
  poses_.clear();
  corrections_.clear();
  for (DrawnPoseProvider* p : providers_) p->drawnPoses(alpha, poses_);
  for (const DrawnPose& pose : poses_) {
    if (!pose.node) continue;
    const Mat4 drawn = Mat4::trs(pose.position, pose.rotation, pose.node->lossyScale());
    // A node at x = 10 drawn at 9 gets a shift of -1, so its child at 12 is drawn at 11.
    corrections_[pose.node] = drawn * pose.node->worldToLocal();
  }
}

Mat4 DrawnPoses::drawnWorld(const Node& node) const {
  if (!corrections_.empty()) {
    // The nearest provided pose wins, so a node's own pose goes before its parent's.
    for (const Node* n = &node; n; n = n->parent()) {
      auto it = corrections_.find(n);
      if (it != corrections_.end()) return it->second * node.localToWorld();
    }
  }
  return node.localToWorld();
}

Mat4 DrawnPoses::of(const Node& node) {
  const DrawnPoses* poses = node.object().scene().findSystem<DrawnPoses>();
  return poses ? poses->drawnWorld(node) : node.localToWorld();
}

}  // namespace dg
