/*
 * An object's cached active state and its components' lifecycles are kept in step here. A change
 * of its own flag or of its parent leads to refreshActiveInHierarchy(), which syncs the components
 * and walks down the children only if the result changed.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/ComponentTypes.h"
#include "platform/core/Scene.h"

namespace dg {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), node_(*this) {}

SceneObject::~SceneObject() {
  // The base destructor would cut it only after the components are gone; cutting it here makes
  // references read as empty while they are being destroyed.
  cutLifeline();
}

SceneObject* SceneObject::parentObject() const {
  return node_.parent() ? &node_.parent()->object() : nullptr;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void SceneObject::attach(std::unique_ptr<Component> component, unsigned hooks) {
  Component& c = *component;
  c.object_ = this;
  c.hooks_ = hooks;
  c.classId_ = ComponentTypes::classOf(c);
  // Stored before the sync, so hooks that run in it can already find the component on this object.
  components_.push_back(std::move(component));
  c.syncLifecycle();
}

void SceneObject::onParentChanged() {
  refreshActiveInHierarchy();
}

void SceneObject::refreshActiveInHierarchy() {
  const SceneObject* parent = parentObject();
  const bool now = activeSelf_ && (!parent || parent->activeInHierarchy_);
  // Under an inactive parent, switching the own flag changes nothing, so the walk ends here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  syncComponents();
  // Children may be re-parented by the hooks above; walk a copy.
  const std::vector<Node*> children = node_.children();
  for (Node* c : children) {
    if (c->parent() == &node_) c->object().refreshActiveInHierarchy();
  }
}

void SceneObject::syncComponents() {
  // Indexed because a hook may add components, and the growing vector would invalidate iterators.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->syncLifecycle();
}

bool SceneObject::sendMessage(std::string_view message) {
  bool handled = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.alive() && c.receiveMessage(message)) handled = true;
  }
  return handled;
}

void SceneObject::destroy() {
  if (destroyPending_) return;
  destroyPending_ = true;
  scene_->queueDestroy(*this);
}

}  // namespace dg
