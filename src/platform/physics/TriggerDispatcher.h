#pragma once
// Internal to the physics folder, included only by its .cpp files: the collision dispatcher
// of the physics world. A trigger and a box-built shape in it are tested by TriggerBoxes and
// kept as touches, instead of Bullet building contact manifolds for them every step; all other
// pairs go through Bullet as usual.

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <utility>
#include <vector>

namespace dg {

class TriggerDispatcher : public btCollisionDispatcher {
 public:
  // A trigger and a box of the shape in it, as Bullet objects and child indices (-1 for an
  // object that is a single box).
  struct Touch {
    const btCollisionObject* a;
    int childA;
    const btCollisionObject* b;
    int childB;
  };

  explicit TriggerDispatcher(btCollisionConfiguration* config);

  // The touches found since the last clear (the world clears them before each step).
  const std::vector<Touch>& triggerTouches() const { return touches_; }
  void clearTriggerTouches() { touches_.clear(); }

 private:
  static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                           const btDispatcherInfo& info);

  std::vector<Touch> touches_;
  std::vector<std::pair<int, int>> children_;
};

}  // namespace dg
