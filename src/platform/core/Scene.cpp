/*
 * Owns a scene's objects and systems and carries components through their lives. A depth counter
 * holds back waking during construction, then wakeAll syncs the active objects. Components join
 * the per-hook lists through enlist and wait in a queue for their first start; the update passes
 * call only started ones. Destruction is queued and carried out by flushDestroyed. Hooks can
 * change these collections during a walk, so passes go by index, leave null slots or swap queues
 * out first.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/Ref.h"

namespace dg {

namespace {
constexpr unsigned kListHooks[3] = {Component::kFixedUpdate, Component::kUpdate,
                                    Component::kLateUpdate};
}

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  ++constructionDepth_;  // nothing wakes while the scene goes away
  // Every component is torn down before any object or system is freed, so destroyNow still finds
  // them in place.
  for (size_t i = 0; i < objects_.size(); ++i) {
    for (auto& c : objects_[i]->components_) c->destroyNow();
  }
  objects_.clear();
  systems_.clear();
}

SceneObject& Scene::createObject(std::string name, Node* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& o = *objects_.back();
  if (parent) o.node().setParent(parent, false);
  return o;
}

SceneObject& Scene::instantiate(const Prefab& prefab, Node* parent) {
  ConstructionScope scope(*this);
  SceneObject& root = createObject(prefab.name, parent);
  if (prefab.build) prefab.build(root);
  return root;
}

SceneObject& Scene::instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                                Node* parent) {
  // This outer scope keeps the depth above zero when the inner instantiate closes its own, so
  // waking waits until the position is set.
  ConstructionScope scope(*this);
  SceneObject& root = instantiate(prefab, parent);
  root.node().setPositionAndRotation(position, rotation);
  return root;
}

Scene::ConstructionScope::ConstructionScope(Scene& scene) : scene_(scene) {
  ++scene_.constructionDepth_;
}

Scene::ConstructionScope::~ConstructionScope() {
  if (abandoned_) return;
  if (--scene_.constructionDepth_ == 0) scene_.wakeAll();
}

void Scene::wakeAll() {
  // From a list made first: a behaviour that wakes may move its object to the surviving scene
  // (taking it out of this one) or destroy objects. Objects made meanwhile wake as they are made.
  std::vector<Ref<SceneObject>> waking;
  waking.reserve(objects_.size());
  for (const auto& o : objects_) waking.emplace_back(o.get());
  for (const Ref<SceneObject>& o : waking) {
    if (o && o->activeInHierarchy()) o->syncComponents();
  }
}

std::vector<SceneObject*> Scene::rootObjects() const {
  std::vector<SceneObject*> roots;
  for (const auto& o : objects_) {
    if (!o->node().parent()) roots.push_back(o.get());
  }
  return roots;
}

SceneObject* Scene::find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o->activeInHierarchy() && o->name() == name) return o.get();
  }
  return nullptr;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o->activeInHierarchy() && o->compareTag(tag)) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& o : objects_) {
    if (o->activeInHierarchy() && o->compareTag(tag)) found.push_back(o.get());
  }
  return found;
}

void Scene::enlist(Component& c) {
  for (int i = 0; i < 3; ++i) {
    // A slot of 0 or more means already listed, so a repeated enlist adds nothing.
    if (!(c.hooks_ & kListHooks[i]) || c.listSlot_[i] >= 0) continue;
    c.listSlot_[i] = static_cast<int>(lists_[i].size());
    lists_[i].push_back(&c);
  }
}

void Scene::delist(Component& c) {
  for (int i = 0; i < 3; ++i) {
    if (c.listSlot_[i] < 0) continue;
    // Blanked, not erased: erasing would shift later components under a running runList and
    // falsify their stored slots.
    lists_[i][static_cast<size_t>(c.listSlot_[i])] = nullptr;
    c.listSlot_[i] = -1;
    listDirty_[i] = true;
  }
}

void Scene::queueStart(Component& c) {
  pendingStarts_.emplace_back(c);
}

void Scene::runPendingStarts() {
  // Starts may enable more components; those join this same pass.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].get();
    // Skips components destroyed or disabled since queueing. The queue is cleared below, so a
    // disabled one must be queued again to start.
    if (!c || c->started_ || !c->liveEnabled_) continue;
    c->started_ = true;
    guarded(&c->object(), "start", [c] { c->start(); });
  }
  pendingStarts_.clear();
}

void Scene::runList(int list, void (Component::*hook)(), const char* hookName) {
  ++iterating_;
  // Components enlisted during the pass are not called until the next one.
  const size_t count = lists_[list].size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = lists_[list][i];
    // A component that is enabled but not yet started gets no hook until runPendingStarts has
    // reached it.
    if (c && c->started_) guarded(&c->object(), hookName, [c, hook] { (c->*hook)(); });
  }
  --iterating_;
  // Compaction waits until no pass is running, because it moves entries that an outer pass still
  // reaches by index.
  if (iterating_ == 0 && listDirty_[list]) compactList(list);
}

// Closes the gaps in place and keeps the order: A, null, C becomes A, C, and C's listSlot_ drops
// from 2 to 1.
void Scene::compactList(int list) {
  auto& l = lists_[list];
  size_t out = 0;
  for (Component* c : l) {
    if (!c) continue;
    c->listSlot_[list] = static_cast<int>(out);
    l[out++] = c;
  }
  l.resize(out);
  listDirty_[list] = false;
}

void Scene::runFixedUpdate() {
  runList(0, &Component::fixedUpdate, "fixedUpdate");
}
void Scene::runUpdate() {
  runList(1, &Component::update, "update");
}
void Scene::runLateUpdate() {
  runList(2, &Component::lateUpdate, "lateUpdate");
}

void Scene::stepSystemsFixed(float dt) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->fixedStep(dt);
}
void Scene::stepSystemsFrame(float dt) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->frameStep(dt);
}
void Scene::stepSystemsLate(float dt) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->lateStep(dt);
}

void Scene::sendApplicationPause(bool paused) {
  for (size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& o = *objects_[i];
    if (!o.activeInHierarchy()) continue;
    for (size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if (c.liveEnabled_) {
        guarded(&o, "onApplicationPause", [&c, paused] { c.onApplicationPause(paused); });
      }
    }
  }
}

void Scene::queueDestroy(SceneObject& o) {
  destroyQueue_.emplace_back(o);
}
void Scene::queueDestroy(Component& c) {
  componentDestroyQueue_.emplace_back(c);
}

void Scene::flushDestroyed() {
  // onDestroy handlers may destroy more; keep going until both queues are empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Ref<Component>> components;
    // Swapped out so that handlers queue into an empty vector, which the outer loop takes up next.
    components.swap(componentDestroyQueue_);
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      c->destroyNow();
      auto& owned = c->object().components_;
      owned.erase(
          std::find_if(owned.begin(), owned.end(), [c](const auto& p) { return p.get() == c; }));
    }
    std::vector<Ref<SceneObject>> objects;
    objects.swap(destroyQueue_);
    for (auto& ref : objects) {
      if (SceneObject* o = ref.get()) eraseObject(o);
    }
  }
}

void Scene::destroyTree(SceneObject& o) {
  for (auto& c : o.components_) c->destroyNow();
  // Copied, so a handler that detaches a child during the recursion does not disturb the loop.
  const std::vector<Node*> children = o.node().children();
  for (Node* child : children) destroyTree(child->object());
  // Cut after the children, so references to this object still resolve while their components are
  // destroyed. eraseObject then picks out the subtree by its dead lifelines.
  o.cutLifeline();
}

void Scene::eraseObject(SceneObject* o) {
  destroyTree(*o);
  // Detach without re-evaluating activity: the whole subtree is going away.
  if (Node* parent = o->node().parent()) {
    auto& siblings = parent->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &o->node()));
    o->node().parent_ = nullptr;
  }
  std::erase_if(objects_, [](const auto& p) { return !p->alive(); });
}

// Hands over ownership parent first, then children. Moving the unique_ptr leaves the object where
// it is, so o stays valid after its slot in objects_ is erased.
void Scene::releaseTree(SceneObject& o, std::vector<std::unique_ptr<SceneObject>>& out) {
  auto it =
      std::find_if(objects_.begin(), objects_.end(), [&o](const auto& p) { return p.get() == &o; });
  if (it == objects_.end()) return;
  out.push_back(std::move(*it));
  objects_.erase(it);
  for (auto& c : o.components_) {
    if (c->liveEnabled_) delist(*c);
  }
  for (Node* child : o.node().children()) releaseTree(child->object(), out);
}

// Works in three passes over the moved tree: leave the old systems while scene_ still points to
// the old scene, switch scene_ and enlist, then join the new systems. Merging them would let a
// component join while relatives still belong to the old scene.
void Scene::adopt(SceneObject& root) {
  Scene& from = root.scene();
  if (&from == this) return;
  if (root.node().parent()) return;  // only whole root objects move between scenes
  std::vector<std::unique_ptr<SceneObject>> moved;
  from.releaseTree(root, moved);
  for (auto& o : moved) {
    for (auto& c : o->components_) {
      if (c->liveEnabled_) c->leaveSceneSystems();
    }
  }
  for (auto& o : moved) {
    o->scene_ = this;
    for (auto& c : o->components_) {
      if (!c->liveEnabled_) continue;
      enlist(*c);
      // The old scene's queue may still hold this component too; started_ keeps it to one start.
      if (!c->started_) queueStart(*c);
    }
  }
  for (auto& o : moved) {
    for (auto& c : o->components_) {
      if (c->liveEnabled_) c->joinSceneSystems();
    }
    objects_.push_back(std::move(o));
  }
}

void Scene::addSystem(std::type_index type, std::unique_ptr<SceneSystem> system) {
  system->scene_ = this;
  const int order = system->order();
  // Inserts before the first larger order, so equal orders keep the sequence they were added in:
  // with 0, 5, 10, a new 5 goes between the existing 5 and 10.
  auto pos = std::find_if(systems_.begin(), systems_.end(),
                          [order](const auto& s) { return s.second->order() > order; });
  systems_.insert(pos, {type, std::move(system)});
}

SceneSystem* Scene::lookupSystem(std::type_index type) const {
  // Matches the exact type a system was added under, so asking for a base class does not find a
  // derived system.
  for (const auto& [t, s] : systems_) {
    if (t == type) return s.get();
  }
  return nullptr;
}

}  // namespace dg
