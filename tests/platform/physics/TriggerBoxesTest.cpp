#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/TriggerBoxes.h"

namespace dg {
namespace {

// Bullet's own contact generation for the pair, which the trigger test stands in for: one
// collision pass of a world holding just the two objects.
class Reference {
 public:
  struct Answer {
    std::set<int> children;     // children of the second object with a contact
    bool nearTouching = false;  // a contact so shallow either answer is right
  };

  Answer contacts(btCollisionObject& trigger, btCollisionObject& other) {
    world_.addCollisionObject(&trigger);
    world_.addCollisionObject(&other);
    world_.performDiscreteCollisionDetection();
    Answer answer;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
      const bool otherFirst = m->getBody0() == &other;
      for (int j = 0; j < m->getNumContacts(); ++j) {
        const btManifoldPoint& p = m->getContactPoint(j);
        if (p.getDistance() < -1e-3f) {
          answer.children.insert(otherFirst ? p.m_index0 : p.m_index1);
        } else if (p.getDistance() <= 1e-3f) {
          answer.nearTouching = true;
        }
      }
    }
    world_.removeCollisionObject(&other);
    world_.removeCollisionObject(&trigger);
    return answer;
  }

 private:
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_{&dispatcher_, &broadphase_, &config_};
};

class TriggerBoxesTest : public ::testing::Test {
 protected:
  btTransform randomPose(float spread) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    btQuaternion q(unit(random_), unit(random_), unit(random_), unit(random_) + 1.5f);
    q.normalize();
    return btTransform(q, btVector3(unit(random_), unit(random_), unit(random_)) * spread);
  }
  btVector3 randomHalfExtents() {
    std::uniform_real_distribution<float> size(0.1f, 2.0f);
    return {size(random_), size(random_), size(random_)};
  }
  static void makeTrigger(btCollisionObject& trigger, btCollisionShape& shape) {
    trigger.setCollisionShape(&shape);
    trigger.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
  }
  // Gives the object its shape and a random pose within spread of the origin.
  void place(btCollisionObject& object, btCollisionShape& shape, float spread) {
    object.setCollisionShape(&shape);
    object.setWorldTransform(randomPose(spread));
  }
  static std::set<int> overlappingChildren(const btCollisionObject& trigger,
                                           const btCollisionObject& other) {
    std::vector<std::pair<int, int>> found;
    TriggerBoxes::overlapping(trigger, other, found);
    std::set<int> children;
    for (const auto& [ownChild, otherChild] : found) {
      EXPECT_EQ(ownChild, -1);  // the trigger is a lone box
      children.insert(otherChild);
    }
    return children;
  }

  std::mt19937 random_{20261223};
  Reference reference_;
};

TEST_F(TriggerBoxesTest, HandlesOnlyABoxTriggerAgainstBoxes) {
  btBoxShape box(btVector3(1, 1, 1));
  btSphereShape ball(1.0f);
  btCompoundShape boxes, mixed;
  boxes.addChildShape(btTransform::getIdentity(), &box);
  mixed.addChildShape(btTransform::getIdentity(), &box);
  mixed.addChildShape(btTransform::getIdentity(), &ball);
  btCollisionObject trigger, solidBox, boxBody, mixedBody, ballObject;
  makeTrigger(trigger, box);
  solidBox.setCollisionShape(&box);
  boxBody.setCollisionShape(&boxes);
  mixedBody.setCollisionShape(&mixed);
  ballObject.setCollisionShape(&ball);
  EXPECT_TRUE(TriggerBoxes::handles(trigger, solidBox));
  EXPECT_TRUE(TriggerBoxes::handles(boxBody, trigger));
  EXPECT_FALSE(TriggerBoxes::handles(trigger, mixedBody));
  EXPECT_FALSE(TriggerBoxes::handles(ballObject, trigger));
  EXPECT_FALSE(TriggerBoxes::handles(solidBox, boxBody));  // no trigger: real contacts
}

// A box trigger against a lone box and against a body of two boxes, in random poses: the
// same boxes overlap as Bullet's contacts say (the lone box is child -1).
TEST_F(TriggerBoxesTest, AgreesWithBulletsContactsInAnyPose) {
  for (const int children : {0, 2}) {
    SCOPED_TRACE(children == 0 ? "a lone box" : "a body of two boxes");
    int overlapping = 0, apart = 0;
    for (int i = 0; i < 2000; ++i) {
      btBoxShape triggerShape(randomHalfExtents());
      btBoxShape front(randomHalfExtents()), back(randomHalfExtents());
      btCompoundShape body;
      body.addChildShape(randomPose(1.5f), &front);
      body.addChildShape(randomPose(1.5f), &back);
      btCollisionObject trigger, other;
      place(trigger, triggerShape, 2.5f);
      makeTrigger(trigger, triggerShape);
      place(other, children == 0 ? static_cast<btCollisionShape&>(front) : body, 2.0f);
      const Reference::Answer expected = reference_.contacts(trigger, other);
      if (expected.nearTouching) continue;
      const std::set<int> found = overlappingChildren(trigger, other);
      ASSERT_EQ(found, expected.children) << "case " << i;
      (found.empty() ? apart : overlapping) += 1;
    }
    // Both answers came up often enough for the comparison to mean something.
    EXPECT_GT(overlapping, 300);
    EXPECT_GT(apart, 300);
  }
}

}  // namespace
}  // namespace dg
