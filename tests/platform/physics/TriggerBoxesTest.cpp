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
  trigger.setCollisionShape(&box);
  trigger.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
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

TEST_F(TriggerBoxesTest, AgreesWithBulletsContactsForBoxesInAnyPose) {
  int overlapping = 0, apart = 0;
  for (int i = 0; i < 3000; ++i) {
    btBoxShape triggerShape(randomHalfExtents());
    btBoxShape solidShape(randomHalfExtents());
    btCollisionObject trigger, solid;
    trigger.setCollisionShape(&triggerShape);
    trigger.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    trigger.setWorldTransform(randomPose(2.5f));
    solid.setCollisionShape(&solidShape);
    solid.setWorldTransform(randomPose(2.5f));
    const Reference::Answer expected = reference_.contacts(trigger, solid);
    if (expected.nearTouching) continue;
    const bool found = !overlappingChildren(trigger, solid).empty();
    ASSERT_EQ(found, !expected.children.empty()) << "case " << i;
    (found ? overlapping : apart) += 1;
  }
  // Both answers came up often enough for the comparison to mean something.
  EXPECT_GT(overlapping, 500);
  EXPECT_GT(apart, 500);
}

TEST_F(TriggerBoxesTest, NamesTheChildBoxesOfABodyThatOverlap) {
  for (int i = 0; i < 500; ++i) {
    btBoxShape triggerShape(randomHalfExtents());
    btBoxShape front(randomHalfExtents()), back(randomHalfExtents());
    btCompoundShape body;
    body.addChildShape(randomPose(1.5f), &front);
    body.addChildShape(randomPose(1.5f), &back);
    btCollisionObject trigger, bodyObject;
    trigger.setCollisionShape(&triggerShape);
    trigger.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    trigger.setWorldTransform(randomPose(2.5f));
    bodyObject.setCollisionShape(&body);
    bodyObject.setWorldTransform(randomPose(1.0f));
    const Reference::Answer expected = reference_.contacts(trigger, bodyObject);
    if (expected.nearTouching) continue;
    ASSERT_EQ(overlappingChildren(trigger, bodyObject), expected.children) << "case " << i;
  }
}

}  // namespace
}  // namespace dg
