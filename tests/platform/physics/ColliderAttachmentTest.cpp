// Which body a collider belongs to after its object, or an object above it, gets a new parent
// once the world has built it: the nearest enabled body above it, or none (static).

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "PhysicsFixture.h"

namespace dg::testing {
namespace {

enum class Place { Root, BodyA, BodyB, Holder };

struct AttachmentCase {
  const char* name;
  Place partStartsUnder;    // the collider's object
  Place holderStartsUnder;  // a plain object that may hold the collider's object
  bool moveHolder;          // re-parent the holder instead of the collider's object
  Place movedUnder;
  Place belongsTo;  // Root: static
};

const AttachmentCase kCases[] = {
    {"a static collider moved under a body", Place::Root, Place::Root, false, Place::BodyA,
     Place::BodyA},
    {"a collider moved from one body to another", Place::BodyA, Place::Root, false, Place::BodyB,
     Place::BodyB},
    {"a collider moved out from under a body", Place::BodyA, Place::Root, false, Place::Root,
     Place::Root},
    {"a collider moved from one child of a body to the body", Place::Holder, Place::BodyA, false,
     Place::BodyA, Place::BodyA},
    {"an ancestor moved under a body", Place::Holder, Place::Root, true, Place::BodyB,
     Place::BodyB},
    {"an ancestor moved from one body to another", Place::Holder, Place::BodyA, true, Place::BodyB,
     Place::BodyB},
    {"an ancestor moved out from under a body", Place::Holder, Place::BodyA, true, Place::Root,
     Place::Root},
};

void PrintTo(const AttachmentCase& c, std::ostream* out) {
  *out << c.name;
}

class ColliderAttachment : public PhysicsFixture,
                           public ::testing::WithParamInterface<AttachmentCase> {
 protected:
  // Two bodies that stay where they are, each with a box of its own, left and right of the
  // collider under test.
  SceneObject& floatingBody(const std::string& name, float x) {
    SceneObject& o = box(name, {x, 5, 0});
    o.getComponent<Rigidbody>()->setUseGravity(false);
    return o;
  }

  Node* nodeOf(Place place) {
    switch (place) {
      case Place::BodyA:
        return &bodyA.node();
      case Place::BodyB:
        return &bodyB.node();
      case Place::Holder:
        return &holder.node();
      case Place::Root:
        break;
    }
    return nullptr;
  }
  Rigidbody* bodyOf(Place place) {
    Node* node = nodeOf(place);
    return node ? node->object().getComponent<Rigidbody>() : nullptr;
  }

  SceneObject& bodyA = floatingBody("BodyA", -10.0f);
  SceneObject& bodyB = floatingBody("BodyB", 10.0f);
  SceneObject& holder = scene().createObject("Holder");
  SceneObject& part = scene().createObject("Part");
};

TEST_P(ColliderAttachment, BelongsToTheNearestBodyAboveItsNewPlace) {
  const AttachmentCase& c = GetParam();
  holder.node().setParent(nodeOf(c.holderStartsUnder));
  holder.node().setPosition({0, 5, 0});
  part.node().setParent(nodeOf(c.partStartsUnder));
  part.node().setPosition({0, 5, 0});
  Collider& collider = part.addComponent<SphereCollider>(0.5f);
  step(2);
  ASSERT_EQ(collider.attachedRigidbody(), c.partStartsUnder == Place::Holder
                                              ? bodyOf(c.holderStartsUnder)
                                              : bodyOf(c.partStartsUnder))
      << "before the move";

  Node& moved = c.moveHolder ? holder.node() : part.node();
  moved.setParent(nodeOf(c.movedUnder));
  step(1);

  Rigidbody* expected = bodyOf(c.belongsTo);
  EXPECT_EQ(collider.attachedRigidbody(), expected);
  // The physics world agrees: the shape is where the node is, as part of that body.
  RaycastHit hit;
  ASSERT_TRUE(world().raycast({0, 20, 0}, Vec3::down(), hit));
  EXPECT_EQ(hit.collider, &collider);
  EXPECT_EQ(hit.rigidbody, expected);
  EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
  // A body carries the collider along; a static one stays.
  const Vec3 before = part.node().position();
  if (expected) expected->setVelocity({0, 0, 5});
  step(5);
  ASSERT_TRUE(world().raycast(part.node().position() + Vec3(0, 15, 0), Vec3::down(), hit));
  EXPECT_EQ(hit.collider, &collider);
  EXPECT_EQ(part.node().position().z > before.z + 0.3f, expected != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Moves, ColliderAttachment, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AttachmentCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

}  // namespace
}  // namespace dg::testing
