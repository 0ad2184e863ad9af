#pragma once
// The placement of a scene object: local position, rotation and scale relative to a parent
// node, and the ordered list of children. World values are computed from the parent chain
// and cached until something above changes. Systems that mirror world poses either compare
// worldStamp() with the value they saw or watch the nodes they mirror (NodeWatcher), so their
// work follows what moved instead of how much they mirror.

#include <cstdint>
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

// Told whenever the world pose of a node it watches may have changed: the node's own values,
// an ancestor's, or its parent. It is called from inside the change, so it only takes note
// (it must neither read nor change nodes). A watcher stops watching before it or the node
// goes away.
class NodeWatcher {
 public:
  virtual void worldChanged(Node& node) = 0;

 protected:
  ~NodeWatcher() = default;
};

class Node {
 public:
  explicit Node(SceneObject& owner) : object_(&owner) {}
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

  // Grows whenever the world pose of this node may have changed (its own values or an
  // ancestor's): read after a change, it is larger than any value read before it. Systems
  // that mirror poses (physics) compare it with the value they last read from this node. A
  // change passes over descendants already out of date whose stamps nobody has read, so a
  // descendant takes its ancestor's new stamp only if its stamp or world values were read
  // in between.
  uint64_t worldStamp() const {
    if (!stampsSeen_) markStampsSeen();
    return worldStamp_;
  }

  // A watcher is told once per change, however many times it was added.
  void addWatcher(NodeWatcher& watcher);
  void removeWatcher(NodeWatcher& watcher);

 private:
  friend class Scene;

  void markDirty();
  // A subtree already out of date, whose stamps nobody has read since and which holds no
  // watched node, needs no walk: its stamps already differ from every value read, and nobody
  // needs telling. That keeps a burst of changes (a skeleton posed bone by bone, a bike moved
  // by several systems) from walking the same subtrees again and again.
  bool walkNeeded() const { return !(worldDirty_ && rotationDirty_) || stampsSeen_; }
  bool invalidateWorld(uint64_t stamp);
  void markStampsSeen() const;
  void refreshWorld() const;
  void refreshRotation() const;

  SceneObject* object_;
  Node* parent_ = nullptr;
  // What a change walks through, kept together.
  std::vector<Node*> children_;
  uint64_t worldStamp_ = 0;
  // The world matrix and the world rotation are brought up to date separately: many callers
  // want only the rotation, which costs a quaternion product per level instead of a matrix.
  mutable bool worldDirty_ = true;
  mutable bool rotationDirty_ = true;
  // Whether, since this node was last stamped, the stamp of this node or of one below was
  // read, or this node or one below is watched (a new node counts as read: its stamp 0 is
  // taken as known).
  mutable bool stampsSeen_ = true;
  std::vector<NodeWatcher*> watchers_;

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one();
  mutable Mat4 world_;
  mutable Quat worldRotation_;
};

}  // namespace dg
