#pragma once
// A scene object: a name, a tag, an active flag, a node and a list of components. It is active
// in the scene only while it and all its parents are active.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Node.h"
#include "platform/core/Tracked.h"

namespace dg {

class Scene;

class SceneObject : public Tracked {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Node& node() { return node_; }
  const Node& node() const { return node_; }
  Scene& scene() const { return *scene_; }
  SceneObject* parentObject() const;

  // Adds a component constructed from args. On an object already live in the scene it is
  // woken at once; during scene construction it wakes when the builder is done.
  template <class T, class... Args>
  T& addComponent(Args&&... args);

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // Searches this object, then its descendants depth first; inactive ones only on request.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  // Searches this object, then its parents.
  template <class T>
  T* getComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the handler registered under this name on every behaviour of the object (the way
  // animation events and named invocations reach game code). Returns whether one ran.
  bool sendMessage(std::string_view message);

  // Destroys the object and its children at the end of the frame.
  void destroy();
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Node;
  friend class Scene;
  friend class Component;

  void attach(std::unique_ptr<Component> component, unsigned hooks);
  void onParentChanged();
  void refreshActiveInHierarchy();
  void syncComponents();

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  Node node_;
  std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
// Which per-frame hooks a component class overrides, found at compile time.
template <class T>
constexpr unsigned overriddenHooks() {
  unsigned bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
    bits |= Component::kFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>)
    bits |= Component::kUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
    bits |= Component::kLateUpdate;
  return bits;
}
}  // namespace detail

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from dg::Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  attach(std::move(owned), detail::overriddenHooks<T>());
  return ref;
}

template <class T>
T* SceneObject::getComponent() const {
  for (const auto& c : components_) {
    if (auto* t = ComponentTypes::as<T>(c.get()); t && t->alive()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (auto* t = ComponentTypes::as<T>(c.get()); t && t->alive()) found.push_back(t);
  }
  return found;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = getComponent<T>()) return own;
  for (Node* c : node_.children()) {
    if (T* found = c->object().getComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  found = getComponents<T>();
  for (Node* c : node_.children()) {
    auto below = c->object().getComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

template <class T>
T* SceneObject::getComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parentObject()) {
    if (T* found = o->getComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return object_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
  return object_->getComponentInParent<T>();
}

}  // namespace dg
