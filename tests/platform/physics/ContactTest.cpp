#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace dg::testing {
namespace {

class ContactTest : public PhysicsFixture {
 protected:
  // A ball that glides along +X through whatever is placed near the origin.
  SceneObject& glidingBall(const std::string& name, float startX, float speed) {
    SceneObject& b = scene().createObject(name);
    b.node().setPosition({startX, 1, 0});
    b.addComponent<SphereCollider>(0.25f);
    Rigidbody& rb = b.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setVelocity({speed, 0, 0});
    return b;
  }
};

TEST_F(ContactTest, BodyCrossingATriggerEntersStaysEveryStepAndExits) {
  SceneObject& zone = triggerBox("Zone", {0, 1, 0}, {2, 2, 2});
  ContactLog& zoneLog = zone.addComponent<ContactLog>();
  SceneObject& ball = glidingBall("Ball", -3, 5);
  ContactLog& ballLog = ball.addComponent<ContactLog>();
  runFor(2.0f);
  // The ball overlaps the 2 m box for (2 + 0.5) m at 5 m/s: 0.5 s, 25 steps, one of them
  // the entering step.
  EXPECT_EQ(zoneLog.count("enter Ball"), 1);
  EXPECT_EQ(zoneLog.count("exit Ball"), 1);
  EXPECT_NEAR(zoneLog.count("stay Ball"), 24, 1);
  EXPECT_EQ(ballLog.count("enter Zone"), 1);
  EXPECT_EQ(ballLog.count("exit Zone"), 1);
  EXPECT_EQ(ballLog.count("stay Zone"), zoneLog.count("stay Ball"));
  EXPECT_EQ(zoneLog.events.front(), "enter Ball");
  EXPECT_EQ(zoneLog.events.back(), "exit Ball");
}

TEST_F(ContactTest, DeactivatingInsideATriggerEndsWithAnExit) {
  struct Case {
    const char* what;
    bool deactivateBall;  // else the zone
  } cases[] = {{"ball", true}, {"zone", false}};
  for (const Case& c : cases) {
    SceneObject& zone = triggerBox("Zone", {0, 1, 0}, {4, 4, 4});
    ContactLog& zoneLog = zone.addComponent<ContactLog>();
    SceneObject& ball = glidingBall("Ball", 0, 0);
    ContactLog& ballLog = ball.addComponent<ContactLog>();
    step(5);
    ASSERT_EQ(zoneLog.count("enter Ball"), 1) << c.what;
    (c.deactivateBall ? ball : zone).setActive(false);
    // The exit is immediate and goes to the side that is still active.
    ContactLog& activeLog = c.deactivateBall ? zoneLog : ballLog;
    const char* line = c.deactivateBall ? "exit Ball" : "exit Zone";
    EXPECT_EQ(activeLog.count(line), 1) << c.what;
    step(5);
    EXPECT_EQ(activeLog.count(line), 1) << c.what;
    EXPECT_EQ(activeLog.events.back(), line) << c.what;
    // Back on: a fresh enter.
    (c.deactivateBall ? ball : zone).setActive(true);
    step(2);
    EXPECT_EQ(zoneLog.count("enter Ball"), 2) << c.what;
    zone.destroy();
    ball.destroy();
    step(1);
  }
}

TEST_F(ContactTest, DisablingTheColliderAlsoEndsItsContacts) {
  SceneObject& zone = triggerBox("Zone", {0, 1, 0}, {4, 4, 4});
  ContactLog& zoneLog = zone.addComponent<ContactLog>();
  SceneObject& ball = glidingBall("Ball", 0, 0);
  step(3);
  ball.getComponent<SphereCollider>()->setEnabled(false);
  EXPECT_EQ(zoneLog.count("exit Ball"), 1);
  step(3);
  EXPECT_EQ(zoneLog.count("enter Ball"), 1);
}

TEST_F(ContactTest, TriggerThatSwitchesItselfOffInItsEnterHandlerGetsNoStay) {
  class SwitchOff : public Component {
   public:
    void onTriggerEnter(Collider&) override { object().setActive(false); }
  };
  SceneObject& checkpoint = triggerBox("Checkpoint", {0, 1, 0}, {2, 2, 2});
  checkpoint.addComponent<SwitchOff>();
  SceneObject& ball = glidingBall("Ball", -2, 5);
  ContactLog& ballLog = ball.addComponent<ContactLog>();
  runFor(1.0f);
  // The checkpoint was told first and switched off: the ball hears an exit, never an enter.
  EXPECT_EQ(ballLog.count("stay Checkpoint"), 0);
  EXPECT_EQ(ballLog.count("enter Checkpoint"), 0);
  EXPECT_EQ(ballLog.count("exit Checkpoint"), 1);
}

TEST_F(ContactTest, KinematicBodiesTripStaticTriggers) {
  SceneObject& jump = triggerBox("AIJump", {0, 1, 0}, {2, 2, 2});
  ContactLog& jumpLog = jump.addComponent<ContactLog>();
  SceneObject& rider = scene().createObject("Rider");
  rider.node().setPosition({-3, 1, 0});
  rider.addComponent<BoxCollider>(Vec3{0.5f, 1, 1.5f});
  rider.addComponent<Rigidbody>().setKinematic(true);
  ContactLog& riderLog = rider.addComponent<ContactLog>();
  for (int i = 0; i < 50; ++i) {
    rider.node().translate({0.12f, 0, 0}, Space::World);  // moved as an agent moves it
    step(1);
  }
  EXPECT_EQ(jumpLog.count("enter Rider"), 1);
  EXPECT_EQ(jumpLog.count("exit Rider"), 1);
  EXPECT_EQ(riderLog.count("enter AIJump"), 1);
}

TEST_F(ContactTest, StaticSolidsDoNotTripStaticTriggers) {
  SceneObject& zone = triggerBox("Zone", {0, 0, 0}, {2, 2, 2});
  ContactLog& log = zone.addComponent<ContactLog>();
  ground(0.5f);
  step(5);
  EXPECT_TRUE(log.events.empty());
}

TEST_F(ContactTest, ChildCollidersReportToTheirObjectAndTheBodysObject) {
  SceneObject& zone = triggerBox("Zone", {0, 1, 0}, {2, 2, 2});
  ContactLog& zoneLog = zone.addComponent<ContactLog>();
  SceneObject& bike = scene().createObject("Bike");
  bike.node().setPosition({-2.5f, 1, 0});
  ContactLog& bikeLog = bike.addComponent<ContactLog>();
  SceneObject& front = scene().createObject("Front", &bike.node());
  front.node().setLocalPosition({0.6f, 0, 0});
  front.addComponent<SphereCollider>(0.2f);
  ContactLog& frontLog = front.addComponent<ContactLog>();
  SceneObject& rear = scene().createObject("Rear", &bike.node());
  rear.node().setLocalPosition({-0.6f, 0, 0});
  rear.addComponent<SphereCollider>(0.2f);
  Rigidbody& rb = bike.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setVelocity({2, 0, 0});
  // The front ball reaches the zone's near face (x = -1) after 0.35 s, the rear one after 0.95 s.
  runFor(0.6f);
  EXPECT_EQ(zoneLog.count("enter Front"), 1);
  EXPECT_EQ(zoneLog.count("enter Rear"), 0);
  EXPECT_EQ(frontLog.count("enter Zone"), 1);
  EXPECT_EQ(bikeLog.count("enter Zone"), 1);
  runFor(0.6f);
  EXPECT_EQ(zoneLog.count("enter Rear"), 1);
  EXPECT_EQ(bikeLog.count("enter Zone"), 2);
  EXPECT_EQ(frontLog.count("enter Zone"), 1);
}

// A sensor that meets triggers only and keeps its contacts to itself: it enters the zone but
// not the solid block beside it, and the body it rides on hears of neither.
TEST_F(ContactTest, ASensorOfTriggersOnlyLeavesSolidsAndTheBodysObjectOut) {
  SceneObject& zone = triggerBox("Zone", {0, 1, 0}, {2, 2, 2});
  ContactLog& zoneLog = zone.addComponent<ContactLog>();
  SceneObject& block = scene().createObject("Block");
  block.node().setPosition({0, 1, 0.3f});
  block.addComponent<BoxCollider>(Vec3{2, 2, 0.2f});
  SceneObject& bike = scene().createObject("Bike");
  bike.node().setPosition({-2.5f, 1, 0});
  ContactLog& bikeLog = bike.addComponent<ContactLog>();
  SceneObject& sensor = scene().createObject("Sensor", &bike.node());
  sensor.node().setLocalPosition({0.6f, 0, 0});
  SphereCollider& sphere = sensor.addComponent<SphereCollider>(0.3f);
  sphere.setTrigger(true);
  sphere.setReportsToBody(false);
  sphere.setMeetsSolids(false);
  ContactLog& sensorLog = sensor.addComponent<ContactLog>();
  Rigidbody& rb = bike.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setVelocity({2, 0, 0});
  runFor(0.6f);
  EXPECT_EQ(sensorLog.count("enter Zone"), 1);
  EXPECT_EQ(zoneLog.count("enter Sensor"), 1);
  EXPECT_EQ(bikeLog.count("enter Zone"), 0);
  EXPECT_EQ(bikeLog.count("stay Zone"), 0);
  EXPECT_EQ(sensorLog.count("enter Block"), 0) << "the sensor reaches into the block";
  sphere.setMeetsSolids(true);
  runFor(0.1f);
  EXPECT_EQ(sensorLog.count("enter Block"), 1) << "an ordinary trigger meets it";
}

TEST_F(ContactTest, CollisionEnterAndExitWithTheOtherCollider) {
  SceneObject& floor = ground();
  floor.setTag("street");
  ContactLog& floorLog = floor.addComponent<ContactLog>();
  SceneObject& crate = box("Crate", {0, 2, 0}, Vec3::one(), 10.0f);
  ContactLog& crateLog = crate.addComponent<ContactLog>();
  runFor(1.0f);
  ASSERT_EQ(crateLog.count("hit Ground"), 1);
  EXPECT_EQ(floorLog.count("hit Crate"), 1);
  const Collision& hit = crateLog.lastCollision;
  EXPECT_EQ(hit.collider->tag(), "street");
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_GT(hit.contacts.front().normal.y, 0.9f);  // from the ground toward the crate
  EXPECT_LT(hit.relativeVelocity.y, -3.0f);        // it was falling onto the ground
  EXPECT_GT(hit.impulse.y, 0.0f);
  crate.getComponent<Rigidbody>()->setVelocity({0, 8, 0});
  runFor(0.3f);
  EXPECT_EQ(crateLog.count("unhit Ground"), 1);
  EXPECT_EQ(floorLog.count("unhit Crate"), 1);
}

TEST_F(ContactTest, ScaledStaticColliderFollowsItsNode) {
  SceneObject& zone = triggerBox("Zone", {10, 1, 0}, {1, 1, 1});
  ContactLog& log = zone.addComponent<ContactLog>();
  glidingBall("Ball", 0, 0);
  step(2);
  EXPECT_TRUE(log.events.empty());
  zone.node().setPosition({0, 1, 0});
  zone.node().setLocalScale({3, 3, 3});
  step(3);
  EXPECT_EQ(log.count("enter Ball"), 1);
}

TEST_F(ContactTest, ATriggerRidingOnABodyGoesWithItEveryStep) {
  // A wall beside the ball's line; the sensor the ball carries sticks out into it.
  SceneObject& wall = scene().createObject("Wall");
  wall.node().setPosition({3, 1, 2});
  wall.addComponent<BoxCollider>(Vec3{1, 2, 2});
  SceneObject& ball = glidingBall("Ball", -3, 5);
  SceneObject& sensor = scene().createObject("Sensor", &ball.node());
  sensor.node().setLocalPosition({0, 0, 1.5f});
  SphereCollider& sphere = sensor.addComponent<SphereCollider>(0.5f);
  sphere.setTrigger(true);
  ContactLog& log = sensor.addComponent<ContactLog>();
  QueryOptions triggers;
  triggers.hitTriggers = true;
  for (int i = 0; i < 40; ++i) {
    step(1);
    // Between steps, queries find the sensor where the ball has gone.
    RaycastHit hit;
    const Vec3 above = sensor.node().position() + Vec3{0, 3, 0};
    ASSERT_TRUE(world().raycast(above, {0, -1, 0}, hit, 10.0f, triggers)) << "step " << i;
    EXPECT_EQ(hit.collider, &sphere) << "step " << i;
    // Straight above its centre: the top of the sphere, not the side of one left behind.
    EXPECT_NEAR(hit.point.y, sensor.node().position().y + 0.5f, 0.002f) << "step " << i;
  }
  EXPECT_EQ(log.count("enter Wall"), 0);  // the ball is at x = 1, the sensor reaches 1.5
  runFor(1.0f);
  EXPECT_EQ(log.count("enter Wall"), 1);
  EXPECT_EQ(log.count("exit Wall"), 1);
}

}  // namespace
}  // namespace dg::testing
