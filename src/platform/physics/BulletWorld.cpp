#include "platform/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

namespace dg {

void BulletWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
  btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
  movingStale_ = true;
}

// Removing an object moves the last one of the list into its place, so the order of the
// moving objects is worked out again after any removal.
void BulletWorld::removeCollisionObject(btCollisionObject* object) {
  btDiscreteDynamicsWorld::removeCollisionObject(object);
  movingStale_ = true;
}

void BulletWorld::removeRigidBody(btRigidBody* body) {
  btDiscreteDynamicsWorld::removeRigidBody(body);
  movingStale_ = true;
}

const std::vector<btCollisionObject*>& BulletWorld::movingObjects() {
  if (movingStale_) {
    moving_.clear();
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      if (!m_collisionObjects[i]->isStaticObject()) moving_.push_back(m_collisionObjects[i]);
    }
    movingStale_ = false;
  }
  return moving_;
}

// As Bullet does it, for the objects that can be awake: static ones are filed asleep and
// nothing wakes a static object.
void BulletWorld::updateAabbs() {
  if (getForceUpdateAllAabbs()) {
    btDiscreteDynamicsWorld::updateAabbs();
    return;
  }
  for (btCollisionObject* object : movingObjects()) {
    if (object->isActive()) updateSingleAabb(object);
  }
}

void BulletWorld::saveKinematicState(btScalar timeStep) {
  for (btCollisionObject* object : movingObjects()) {
    btRigidBody* body = btRigidBody::upcast(object);
    if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) {
      body->saveKinematicState(timeStep);
    }
  }
}

}  // namespace dg
