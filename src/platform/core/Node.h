#pragma once
// The placement of a scene object: local position, rotation and scale relative to a parent
// node, and the ordered list of children. World values are computed from the parent chain
// and cached until something above changes.
//
// Following moves. A system that mirrors world poses (physics, navigation) keeps a NodeWatch
// on each node it mirrors; that is the one way to learn that a node moved.
// - moved() is true from the moment a watch starts until markSeen(), and again after any
//   later change that may move the node in the world: its own local values, an ancestor's,
//   or a new parent (re-parenting, or an ancestor re-parented). Nothing else brings news:
//   reading world values, reordering siblings, a re-parenting that is refused, or a change
//   to a node that is no longer above it.
// - markSeen() once the node's pose is mirrored. A system that writes the node itself (a body
//   after its step, an agent placing its node) marks it seen right after writing, so news
//   means a move by someone else.
// - A watch speaks for its own node only: a body with colliders on child nodes keeps a watch
//   per collider (each collider's own), never comparing one node's news with another's.
// - The first news after markSeen() calls onMoved(), once, from inside the change: it only
//   takes note (queues its owner); it neither reads nor changes nodes or watches.
// - A new parent for the node or for any node above it also calls onReparented() on the
//   watch, news or not: a system that depends on what lies above the node (the body a
//   collider belongs to) takes note there. It only takes note, as onMoved() does.
// - A watch follows one node at a time and stops when either goes away.
// Cost: a change walks the subtree below it, but passes over a subtree whose world values
// are already out of date and whose watches all have news: nothing there needs marking or
// telling. So a burst of changes (a skeleton posed bone by bone, a bike moved by several
// systems) walks each subtree once, not once per change, until someone marks a node seen.
// A re-parenting, far rarer than moves, walks its whole subtree once more to call
// onReparented().

#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Mat4.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace dg {

class Node;
class SceneObject;
struct Lifeline;

enum class Space { Self, World };

// One system's view of the moves of one node (see "Following moves" above).
class NodeWatch {
 public:
  NodeWatch() = default;
  NodeWatch(const NodeWatch&) = delete;
  NodeWatch& operator=(const NodeWatch&) = delete;
  virtual ~NodeWatch() { stopWatching(); }

  // Starts following the node, with news: nothing of it is mirrored yet. Watching the node
  // already followed changes nothing.
  void watch(Node& node);
  void stopWatching();
  Node* watched() const { return node_; }

  bool moved() const { return moved_; }
  void markSeen();

 protected:
  // The first news since the node was last marked seen.
  virtual void onMoved() {}
  // The node or a node above it has a new parent.
  virtual void onReparented() {}

 private:
  friend class Node;

  void tell() {
    if (moved_) return;
    moved_ = true;
    onMoved();
  }

  Node* node_ = nullptr;
  bool moved_ = true;
};

class Node {
 public:
  explicit Node(SceneObject& owner) : object_(&owner) {}
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  SceneObject& object() const { return *object_; }
  const std::shared_ptr<Lifeline>& lifeline() const;

  // Hierarchy.
  Node* parent() const { return parent_; }
  // Re-parents this node (nullptr makes it a root). With worldPositionStays the world pose is
  // kept; otherwise the local values are kept and the world pose follows the new parent.
  void setParent(Node* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Node& child(int index) const { return *children_.at(static_cast<size_t>(index)); }
  const std::vector<Node*>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  // A descendant by slash-separated path of names ("Body/Handlebar").
  Node* find(std::string_view path) const;
  Node& root();
  bool isChildOf(const Node& ancestor) const;

  // Local values.
  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalPosition(const Vec3& p);
  void setLocalRotation(const Quat& r);
  void setLocalScale(const Vec3& s);
  void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(Quat::euler(degrees)); }

  // World values.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  Vec3 lossyScale() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& r);
  void setEulerAngles(const Vec3& degrees) { setRotation(Quat::euler(degrees)); }
  void setPositionAndRotation(const Vec3& p, const Quat& r);

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  Vec3 transformPoint(const Vec3& local) const { return localToWorld().transformPoint(local); }
  Vec3 inverseTransformPoint(const Vec3& world) const;
  Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(const Vec3& world) const { return rotation().inverse() * world; }
  // A vector including scale, as positions of children are.
  Vec3 transformVector(const Vec3& local) const { return localToWorld().transformDirection(local); }

  void translate(const Vec3& delta, Space space = Space::Self);
  void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void lookAt(const Vec3& target, const Vec3& worldUp = Vec3::up());

  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().affineInverse(); }

 private:
  friend class Scene;
  friend class NodeWatch;

  // Marks this subtree's world values out of date and gives its watches news. A subtree
  // already out of date whose watches all have news needs no walk.
  void markDirty();
  bool walkNeeded() const { return !(worldDirty_ && rotationDirty_) || watchWaiting_; }
  void invalidateWorld();
  void markWatchWaiting();
  void tellReparented();
  void refreshWorld() const;
  void refreshRotation() const;

  SceneObject* object_;
  Node* parent_ = nullptr;
  // What a change walks through, kept together.
  std::vector<Node*> children_;
  // The world matrix and the world rotation are brought up to date separately: many callers
  // want only the rotation, which costs a quaternion product per level instead of a matrix.
  mutable bool worldDirty_ = true;
  mutable bool rotationDirty_ = true;
  // Whether this node or one below has a watch without news, so a change must walk to it.
  bool watchWaiting_ = false;
  std::vector<NodeWatch*> watches_;

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one();
  mutable Mat4 world_;
  mutable Quat worldRotation_;
};

}  // namespace dg
