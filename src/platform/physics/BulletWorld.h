#pragma once
// Internal to the physics folder, included only by its .cpp files: Bullet's discrete dynamics
// world with the loops it runs over every object each step narrowed to the objects that move.
//
// Static shapes (most of a level) never move and never wake, so working out bounds and saving
// kinematic velocities only ever does something for bodies and the triggers riding on them.
// Those are visited in the order of the world's own object list, so pairs, contacts and the
// solver see them exactly as before.

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <vector>

namespace dg {

class BulletWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Every object enters through addCollisionObject (bodies too) and leaves through one of
  // the two removals, so these three keep the list of moving objects current.
  void addCollisionObject(btCollisionObject* object, int group, int mask) override;
  void removeCollisionObject(btCollisionObject* object) override;
  void removeRigidBody(btRigidBody* body) override;
  void updateAabbs() override;

  // The objects that are not static (bodies and the triggers riding on them), in list order.
  const std::vector<btCollisionObject*>& movingObjects();

 protected:
  void saveKinematicState(btScalar timeStep) override;

 private:
  std::vector<btCollisionObject*> moving_;  // the objects that are not static, in list order
  bool movingStale_ = true;
};

}  // namespace dg
