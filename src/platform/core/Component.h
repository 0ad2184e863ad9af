#pragma once
// A component attached to a scene object. Engine components (bodies, colliders, cameras,
// audio sources, interface elements) and game behaviours share this base.
//
// Lifecycle, called by the engine:
//   awake()        once, when the object is first active in the scene (even if disabled)
//   onEnable()     each time the component becomes active and enabled
//   start()        once, before the first fixedUpdate/update/lateUpdate it receives
//   fixedUpdate()  every physics step; update() every frame; lateUpdate() after all updates
//   onDisable()    each time it stops being active and enabled (also before destruction)
//   onDestroy()    once, when destroyed (deferred to the end of the frame), if it was awake
// During scene construction these calls wait until the builder is done, so builders can set
// every field first. Per-frame hooks are opt-in: a component is only put on the update, fixed
// and late lists when its class overrides that hook. Overrides must be public.

#include <string_view>
#include <vector>

#include "platform/core/Tracked.h"

namespace dg {

class SceneObject;
class Node;
class Scene;
class Collider;
struct Collision;

class Component : public Tracked {
 public:
  ~Component() override = default;

  SceneObject& object() const { return *object_; }
  Node& node() const;
  Scene& scene() const;

  // Destroys this component at the end of the frame.
  void destroy();

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Active in the scene and enabled: the state in which it receives its hooks.
  bool isActiveAndEnabled() const { return liveEnabled_; }

  // Look-ups on the own object, its children or its parents (defined in SceneObject.h).
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Contacts, reported by the physics world for the colliders of this object (or, for a
  // body's object, of its children).
  virtual void onTriggerEnter(Collider& other) {}
  virtual void onTriggerStay(Collider& other) {}
  virtual void onTriggerExit(Collider& other) {}
  virtual void onCollisionEnter(const Collision& collision) {}
  virtual void onCollisionExit(const Collision& collision) {}

  // The application lost (true) or regained (false) focus.
  virtual void onApplicationPause(bool paused) {}
  // The animator on this object is about to solve limb goals for the given layer.
  virtual void onAnimatorIK(int layer) {}

  // A named message (animation event, named invocation); behaviours answer the ones they
  // registered. Returns whether a handler ran.
  virtual bool receiveMessage(std::string_view message) { return false; }
  // The object left the active part of the scene; behaviours stop their routines here.
  virtual void objectDeactivated() {}

  // The object moves to another scene (kept across scene loads). An enabled engine component
  // leaves the systems of the old scene (drawing, sound, physics, navigation, ...) and joins
  // those of the new one: by default onDisable() before the move and onEnable() after, while
  // components with state worth keeping (a sound playing, an animation, live particles) move
  // only their registration. Behaviours are not told: for them nothing changes.
  virtual void leaveSceneSystems() { onDisable(); }
  virtual void joinSceneSystems() { onEnable(); }

  // Bits of the per-frame hooks the concrete class overrides (set by addComponent).
  enum Hook : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
  unsigned hooks() const { return hooks_; }

 private:
  friend class SceneObject;
  friend class Scene;
  friend class ComponentTypes;

  // Brings awake/enable state in line with the object's activity and the enabled flag.
  void syncLifecycle();
  void destroyNow();

  SceneObject* object_ = nullptr;
  unsigned hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool liveEnabled_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  int listSlot_[3] = {-1, -1, -1};
  int classId_ = -1;  // see ComponentTypes; set when attached
};

}  // namespace dg
