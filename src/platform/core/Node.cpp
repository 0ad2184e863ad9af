/*
 * Stores local values as the truth and derives world values from the parent chain on demand.
 * Setters given world values first convert them through the parent, then store them as local ones
 * and mark the subtree out of date. Getters rebuild only what they need, parents first, so a node
 * with an up-to-date value has ancestors with up-to-date values too. The same walk that marks
 * nodes also tells their watches, and markSeen() flags the path up to the root so that the next
 * change reaches that watch again.
 */
#include "platform/core/Node.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace dg {

Node::~Node() {
  // Watches can outlive the node, so each is left following nothing.
  for (NodeWatch* w : watches_) w->node_ = nullptr;
}

const std::shared_ptr<Lifeline>& Node::lifeline() const {
  return object_->lifeline();
}

void Node::setParent(Node* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->isChildOf(*this)) return;  // would make a cycle
  // Read before parent_ changes, because these getters go through the current parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    const Quat parentRot = parent_ ? parent_->rotation() : Quat::identity();
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3::one();
    localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPos) : worldPos;
    localRotation_ = (parentRot.inverse() * worldRot).normalized();
    // World scale (2, 2, 2) under a parent scaled (4, 1, 2) becomes local (0.5, 2, 1).
    localScale_ = {worldScale.x / parentScale.x, worldScale.y / parentScale.y,
                   worldScale.z / parentScale.z};
  }
  // Also clears watchWaiting_ throughout the subtree, so no waiting watch ends up below a new
  // parent that is not flagged.
  markDirty();
  tellReparented();
  object_->onParentChanged();
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Node::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // Clamped after the removal, so the index is the final place: in A, B, C, moving A to 1 gives B,
  // A, C, and 5 becomes 2, the end.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

Node* Node::find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Node* c : children_) {
    if (c->object().name() != head) continue;
    if (slash == std::string_view::npos) return c;
    // Names may repeat, so when the rest of the path is not under this child, the next child of
    // the same name is tried.
    if (Node* deeper = c->find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

Node& Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return *n;
}

bool Node::isChildOf(const Node& ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_) {
    if (n == &ancestor) return true;
  }
  return false;
}

void Node::setLocalPosition(const Vec3& p) {
  localPosition_ = p;
  markDirty();
}

void Node::setLocalRotation(const Quat& r) {
  localRotation_ = r.normalized();
  markDirty();
}

void Node::setLocalScale(const Vec3& s) {
  localScale_ = s;
  markDirty();
}

Vec3 Node::position() const {
  if (!worldDirty_ || !parent_) return localToWorld().translationPart();
  // The translation column of parent * local, without working out the rest of this node's
  // matrix.
  return parent_->localToWorld().transformPoint(localPosition_);
}

Quat Node::rotation() const {
  refreshRotation();
  return worldRotation_;
}

Vec3 Node::lossyScale() const {
  const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3::one();
  // Multiplied axis by axis, ignoring rotation, and not cached: parent (2, 1, 1) with local (1, 3,
  // 1) gives (2, 3, 1).
  return scale(parentScale, localScale_);
}

void Node::setPosition(const Vec3& p) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Node::setRotation(const Quat& r) {
  setLocalRotation(parent_ ? parent_->rotation().inverse() * r : r);
}

void Node::setPositionAndRotation(const Vec3& p, const Quat& r) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  localRotation_ = (parent_ ? parent_->rotation().inverse() * r : r).normalized();
  markDirty();
}

Vec3 Node::inverseTransformPoint(const Vec3& world) const {
  // Undo translation and rotation, then the scale, without building an inverse matrix.
  const Vec3 local = rotation().inverse() * (world - position());
  const Vec3 s = lossyScale();
  // An axis with zero scale yields 0 instead of a division by zero.
  return {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0};
}

void Node::translate(const Vec3& delta, Space space) {
  setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

void Node::rotate(const Vec3& eulerDegrees, Space space) {
  const Quat turn = Quat::euler(eulerDegrees);
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * turn);
  } else {
    const Quat world = rotation();
    // Reduces to turn * world, a turn about the world axes; setRotation() then takes out the
    // parent's rotation.
    setRotation(world * (world.inverse() * turn * world));
  }
}

void Node::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat turn = Quat::angleAxis(degrees, axis);
  // Swings the offset from the point: 180 degrees about the up axis through the origin takes (1,
  // 0, 0) to (-1, 0, 0).
  setPosition(point + turn * (position() - point));
  setRotation(turn * rotation());
}

void Node::lookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 dir = target - position();
  // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
  if (dir.sqrMagnitude() < 1e-12f) return;
  setRotation(Quat::lookRotation(dir, worldUp));
}

const Mat4& Node::localToWorld() const {
  refreshWorld();
  return world_;
}

void Node::markDirty() {
  if (walkNeeded()) invalidateWorld();
}

// Every watch below that waited now has news, so nobody down there waits any more.
void Node::invalidateWorld() {
  worldDirty_ = true;
  rotationDirty_ = true;
  watchWaiting_ = false;
  // The loop runs over watches_ itself, so an onMoved() that started or stopped a watch on this
  // node would upset it.
  for (NodeWatch* w : watches_) w->tell();
  for (Node* c : children_) {
    // A skipped child has both values out of date and nobody waiting, and the same then holds for
    // everything below it.
    if (c->walkNeeded()) c->invalidateWorld();
  }
}

// Marks this node and those above it, so the next change above walks down to it again.
void Node::markWatchWaiting() {
  // Can stop at the first flagged node, because the ancestors of a flagged node are flagged as
  // well.
  for (Node* n = this; n && !n->watchWaiting_; n = n->parent_) n->watchWaiting_ = true;
}

void Node::tellReparented() {
  for (NodeWatch* w : watches_) w->onReparented();
  for (Node* c : children_) c->tellReparented();
}

void Node::refreshWorld() const {
  if (!worldDirty_) return;
  const Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
  // Asking the parent for its matrix refreshes the whole chain above first.
  world_ = parent_ ? parent_->localToWorld() * local : local;
  worldDirty_ = false;
}

void Node::refreshRotation() const {
  if (!rotationDirty_) return;
  // Both factors are unit quaternions, and world rotations are always rebuilt from the
  // normalised local ones, so no rounding can pile up here.
  worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
  rotationDirty_ = false;
}

void NodeWatch::watch(Node& node) {
  if (node_ == &node) return;
  stopWatching();
  node_ = &node;
  node.watches_.push_back(this);
  // Set directly, so starting to watch does not call onMoved(). With news already present, no node
  // needs flagging until markSeen().
  moved_ = true;
}

void NodeWatch::stopWatching() {
  if (node_) std::erase(node_->watches_, this);
  node_ = nullptr;
}

void NodeWatch::markSeen() {
  // Cleared before the path is flagged; tell() ignores a watch that still has news.
  moved_ = false;
  if (node_) node_->markWatchWaiting();
}

}  // namespace dg
