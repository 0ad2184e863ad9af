// What the touch-input bike does on contact: a hurdle costs a life at most every 5 s, a spiral
// ramp's "JumpTrigger" takes the bike, and a wall met side-on turns it a quarter away.

#include <gtest/gtest.h>

#include "TouchBikeFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeController.h"
#include "riding/SpiralJumpScript.h"
#include "riding/controlHub.h"
#include "state/Constants.h"

namespace dg::testing {
namespace {

class BikeControllerContactTest : public TouchBikeFixture {
 protected:
  void SetUp() override {
    TouchBikeFixture::SetUp();
    build();
    settle();
  }
  BoxCollider& trigger(const std::string& name, const std::string& tag) {
    Scene::ConstructionScope building(scene());
    SceneObject& o = scene().createObject(name);
    o.setTag(tag);
    // Far below the ground, the box is out of the bike's reach, so the only contacts are those the
    // tests make by calling the handler.
    o.node().setPosition({0.0f, -20.0f, 0.0f});
    auto& box = o.addComponent<BoxCollider>(Vec3{4.0f, 1.0f, 1.0f});
    box.setTrigger(true);
    return box;
  }
};

TEST_F(BikeControllerContactTest, AHurdleCostsALifeAtMostEveryFiveSeconds) {
  BoxCollider& hurdle = trigger("Hurdle", std::string(Constants::HurdleTag));
  ASSERT_EQ(bike().hurdlehealth, 2);
  bike().onTriggerEnter(hurdle);
  EXPECT_EQ(bike().hurdlehealth, 1);
  runFor(4.0f);
  bike().onTriggerEnter(hurdle);
  EXPECT_EQ(bike().hurdlehealth, 1) << "within 5 s of the last hit";
  // Now 5.5 s have passed since the counted hit but only 1.5 s since the ignored one. The hit
  // counts, so an ignored hit does not prolong the wait.
  runFor(1.5f);
  bike().onTriggerEnter(hurdle);
  EXPECT_EQ(bike().hurdlehealth, 0);
}

TEST_F(BikeControllerContactTest, ASpiralRampTakesTheBikeOnceAndGivesItBack) {
  // The ramp is known by its object's name; its tag is plain "Untagged".
  BoxCollider& box = trigger("JumpTrigger", "Untagged");
  box.object().addComponent<Animator>();
  SpiralJumpScript& ramp = box.object().addComponent<SpiralJumpScript>();
  step();
  // Kept so that the end of the ride can be checked against the parent the bike really had,
  // whatever that was.
  Node* parentBefore = bike().node().parent();
  bike().onTriggerEnter(box);
  EXPECT_TRUE(bike().spiraljumpbool);
  EXPECT_TRUE(ramp.busy());
  EXPECT_EQ(bike().node().parent(), &box.node()) << "carried by the ramp's animation";
  // With all axes frozen, physics cannot pull the bike off the path while the ramp carries it.
  EXPECT_EQ(body().constraints(), RigidbodyConstraints::FreezeAll);
  BoxCollider& other = trigger("JumpTrigger", "Untagged");
  // The first ride is still on, so this contact must leave the bike where it is; taking it would
  // move the bike to the second box.
  bike().onTriggerEnter(other);
  EXPECT_EQ(bike().node().parent(), &box.node()) << "one spiral at a time";
  runFor(2.0f);
  EXPECT_FALSE(bike().spiraljumpbool);
  EXPECT_EQ(bike().node().parent(), parentBefore);
  // Without this release the bike would be back under its own parent but unable to move.
  EXPECT_EQ(body().constraints(), RigidbodyConstraints::None);
}

TEST_F(BikeControllerContactTest, AWallMetSideOnTurnsTheBikeAQuarterAway) {
  struct Case {
    Vec3 wall;       // from the bike, which faces +Z
    bool allowed;    // restartBike
    float turnedBy;  // degrees of yaw
  };
  // In the turning cases the wall is on the right, and its angle from the nose decides the way.
  // atan2(3, 1.7) is about 60 degrees, ahead of square, so the bike turns left; atan2(3, -1) is
  // about 108, behind square, so it turns right.
  const Case cases[] = {{{3.0f, 0.0f, 1.7f}, true, -90.0f},  // 60 degrees off: turn left
                        {{3.0f, 0.0f, -1.0f}, true, 90.0f},  // 108 degrees off: turn right
                        {{0.0f, 0.0f, 3.0f}, true, 0.0f},    // straight ahead
                        {{3.0f, 0.0f, 1.7f}, false, 0.0f}};  // turning not allowed
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.wall.x << "," << c.wall.z << " " << c.allowed);
    const Vec3 at = bike().node().position();
    // The case before may have left the bike turned. Node and body are both set back, so they
    // agree although no step runs in between.
    bike().node().setRotation(Quat::identity());
    body().setRotation(Quat::identity());
    hub().restartBike = c.allowed;
    Scene::ConstructionScope building(scene());
    SceneObject& wall = scene().createObject("Wall");
    wall.setTag(std::string(Constants::WallTag));
    wall.node().setPosition(at + c.wall);
    // Only the object is filled in, so the turn has to come from where the wall stands and not
    // from contact points.
    Collision contact;
    contact.object = &wall;
    bike().onCollisionEnter(contact);
    // deltaAngle gives the signed turn, so a yaw read as 270 counts as -90.
    EXPECT_NEAR(math::deltaAngle(0.0f, bike().node().eulerAngles().y), c.turnedBy, 0.5f);
  }
}

}  // namespace
}  // namespace dg::testing
