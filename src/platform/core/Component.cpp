/*
 * Drives a component's lifecycle hooks from three inputs: the object's activity, the enabled flag
 * and what has already run. Changes go through syncLifecycle(), which compares the wanted state
 * with liveEnabled_ and acts only on a difference, while destroyNow() winds the component down for
 * good.
 */
#include "platform/core/Component.h"

#include "platform/core/Guard.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace dg {

Node& Component::node() const {
  return object_->node();
}

Scene& Component::scene() const {
  return object_->scene();
}

void Component::destroy() {
  if (destroyed_) return;
  object_->scene().queueDestroy(*this);
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  syncLifecycle();
}

void Component::syncLifecycle() {
  if (destroyed_ || object_->scene().constructing()) return;
  if (object_->activeInHierarchy() && !awoken_) {
    // Set before the hook runs, so a nested sync caused by awake() cannot call it twice.
    awoken_ = true;
    guarded(object_, "awake", [this] { awake(); });
    if (destroyed_) return;
  }
  // Re-read: awake() may have switched the object or this component.
  const bool objectActive = object_->activeInHierarchy();
  const bool want = objectActive && enabled_ && awoken_;
  if (want != liveEnabled_) {
    // Updated before the hooks, so onEnable() or onDisable() switching the component again sees
    // the current state.
    liveEnabled_ = want;
    Scene& s = object_->scene();
    if (want) {
      s.enlist(*this);
      // Asked for on each enabling until start() has run, since the component may be disabled
      // before then.
      if (!started_) s.queueStart(*this);
      guarded(object_, "onEnable", [this] { onEnable(); });
    } else {
      s.delist(*this);
      guarded(object_, "onDisable", [this] { onDisable(); });
    }
  }
  if (!object_->activeInHierarchy()) objectDeactivated();
}

void Component::destroyNow() {
  if (destroyed_) return;
  if (liveEnabled_) {
    liveEnabled_ = false;
    object_->scene().delist(*this);
    guarded(object_, "onDisable", [this] { onDisable(); });
  }
  objectDeactivated();
  destroyed_ = true;
  // A component that never awoke gets no onDestroy().
  if (awoken_) guarded(object_, "onDestroy", [this] { onDestroy(); });
  cutLifeline();
}

}  // namespace dg
