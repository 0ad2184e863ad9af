#pragma once
// One loaded scene: the objects it owns, the lists of components with per-frame work, its
// systems, and the queue of objects to destroy at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneSystem.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace dg {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  SceneObject& createObject(std::string name, Node* parent = nullptr);
  SceneObject& instantiate(const Prefab& prefab, Node* parent = nullptr);
  SceneObject& instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                           Node* parent = nullptr);

  // While a scope is open, new objects and components are not woken; closing the outermost
  // scope wakes everything that is active, in creation order.
  class ConstructionScope {
   public:
    explicit ConstructionScope(Scene& scene);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
    // The scene is being thrown away: closing the scope must not wake anything.
    void abandon() { abandoned_ = true; }

   private:
    Scene& scene_;
    bool abandoned_ = false;
  };
  bool constructing() const { return constructionDepth_ > 0; }

  // Look-ups. find and findWithTag see active objects only, as game code expects.
  std::vector<SceneObject*> rootObjects() const;
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
  SceneObject* find(std::string_view name) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

  template <class S>
  S& system();
  template <class S>
  S* findSystem() const;

  // Driven by the engine's frame loop.
  void runPendingStarts();
  void runFixedUpdate();
  void runUpdate();
  void runLateUpdate();
  void stepSystemsFixed(float dt);
  void stepSystemsFrame(float dt);
  void stepSystemsLate(float dt);
  void flushDestroyed();
  void sendApplicationPause(bool paused);

  // Moves a root object and its children into this scene (objects that survive loads).
  void adopt(SceneObject& root);

 private:
  friend class SceneObject;
  friend class Component;

  void enlist(Component& c);
  void delist(Component& c);
  void queueStart(Component& c);
  void queueDestroy(SceneObject& o);
  void queueDestroy(Component& c);
  void wakeAll();
  void runList(int list, void (Component::*hook)(), const char* hookName);
  void compactList(int list);
  void destroyTree(SceneObject& o);
  void eraseObject(SceneObject* o);
  void releaseTree(SceneObject& o, std::vector<std::unique_ptr<SceneObject>>& out);
  void addSystem(std::type_index type, std::unique_ptr<SceneSystem> system);
  SceneSystem* lookupSystem(std::type_index type) const;

  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  int constructionDepth_ = 0;

  std::vector<Component*> lists_[3];
  bool listDirty_[3] = {false, false, false};
  int iterating_ = 0;
  std::vector<Ref<Component>> pendingStarts_;

  std::vector<Ref<SceneObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;

  std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
};

template <class T>
T* Scene::findObjectOfType(bool includeInactive) const {
  for (const auto& o : objects_) {
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (T* t = o->getComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (const auto& o : objects_) {
    if (!includeInactive && !o->activeInHierarchy()) continue;
    for (T* t : o->getComponents<T>()) found.push_back(t);
  }
  return found;
}

template <class S>
S& Scene::system() {
  if (SceneSystem* existing = lookupSystem(typeid(S))) return static_cast<S&>(*existing);
  std::unique_ptr<S> created;
  if constexpr (std::is_constructible_v<S, Scene&>) {
    created = std::make_unique<S>(*this);
  } else {
    created = std::make_unique<S>();
  }
  S& ref = *created;
  addSystem(typeid(S), std::move(created));
  return ref;
}

template <class S>
S* Scene::findSystem() const {
  return static_cast<S*>(lookupSystem(typeid(S)));
}

}  // namespace dg
