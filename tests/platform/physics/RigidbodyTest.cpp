/*
 * Runs bodies through whole engine steps of 0.02 s and compares poses and velocities with values
 * worked out by hand. Poses travel both ways: a step writes the simulated pose to the body's node,
 * and a node moved by game code is taken up by the body at the next step. Pushes and placements
 * are therefore made between steps and mostly checked after one. Tests that reuse the same spot
 * for several cases destroy the box and step once before building the next.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/CapsuleCollider.h"

namespace dg::testing {
namespace {

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, DroppedBoxComesToRestOnTheGround) {
  ground();
  SceneObject& b = box("Box", {0, 3, 0});
  Rigidbody& rb = *b.getComponent<Rigidbody>();
  runFor(4.0f);
  // At rest the centre of the unit box is half its height above the ground's top face at 0.
  EXPECT_NEAR(b.node().position().y, 0.5f, 0.02f);
  EXPECT_LT(rb.velocity().magnitude(), 0.05f);
  EXPECT_LT(angle(b.node().rotation(), Quat::identity()), 1.0f);
}

TEST_F(RigidbodyTest, RestingBoxFallsAsleepAndWakesWhenPushed) {
  ground();
  SceneObject& b = box("Box", {0, 0.6f, 0});
  Rigidbody& rb = *b.getComponent<Rigidbody>();
  runFor(5.0f);
  ASSERT_TRUE(rb.isSleeping());
  // The push has to wake the body at once, before a step runs; a body left asleep would not move
  // in the steps that follow.
  rb.addForce({0, 0, 5}, ForceMode::VelocityChange);
  EXPECT_FALSE(rb.isSleeping());
  step(5);
  EXPECT_GT(b.node().position().z, 0.1f);
}

TEST_F(RigidbodyTest, FallsWithGravityAndPausesAtTimeScaleZero) {
  SceneObject& b = box("Box", {0, 100, 0});
  // The sum 1 + ... + 50 is 1275, so the box falls 9.81 * 0.0004 * 1275 = 5.003 m. The exact law
  // of fall gives 4.905 m, which the tolerance of 0.01 tells apart.
  runFor(1.0f);
  // Semi-implicit Euler over 50 steps of 0.02 s: y = 100 - g * dt^2 * (1 + ... + 50).
  EXPECT_NEAR(b.node().position().y, 100.0f - 9.81f * 0.0004f * 1275.0f, 0.01f);
  const float y = b.node().position().y;
  engine().time().setTimeScale(0.0f);
  step(20);
  EXPECT_EQ(b.node().position().y, y);
}

TEST_F(RigidbodyTest, DragFollowsTheDocumentedRule) {
  SceneObject& b = box("Box", {0, 0, 0});
  Rigidbody& rb = *b.getComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setDrag(2.0f);
  rb.setVelocity({10, 0, 0});
  step(1);
  // The new speed is divided by 1 + dt * drag: 10 / 1.04 = 9.615. Multiplying by 1 - dt * drag
  // instead would give 9.6 and fail.
  EXPECT_NEAR(rb.velocity().x, 10.0f / (1.0f + 0.02f * 2.0f), 1e-4f);
}

TEST_F(RigidbodyTest, ForceModesScaleAsDocumented) {
  // Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the step
  // time: 0.1, 0.2, 5 and 10 m/s in the order below.
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one step, from rest, for a push of 10 on a 2 kg body
  } cases[] = {
      {ForceMode::Force, 10.0f / 2.0f * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 10.0f},
  };
  for (const Case& c : cases) {
    SceneObject& b = box("Box", {0, 0, 0}, Vec3::one(), 2.0f);
    Rigidbody& rb = *b.getComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.addForce({10, 0, 0}, c.mode);
    step(1);
    EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    // Every case builds its box at the origin, so the old one must be gone or the two would
    // overlap.
    b.destroy();
    step(1);
  }
}

TEST_F(RigidbodyTest, NodeMovedByGameCodeTeleportsTheBodyKeepingVelocity) {
  SceneObject& b = box("Box", {0, 0, 0});
  Rigidbody& rb = *b.getComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setVelocity({1, 0, 0});
  step(1);
  // The jump must not count as motion: after it the body only travels its own 1 m/s * 0.02 s,
  // which gives x = 50.02, and its velocity stays 1.
  b.node().setPosition({50, 5, 0});
  step(1);
  EXPECT_NEAR(b.node().position().x, 50.02f, 1e-3f);
  EXPECT_NEAR(b.node().position().y, 5.0f, 1e-4f);
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndPushesDynamicOnes) {
  ground();
  SceneObject& pusher = box("Pusher", {-3, 1.0f, 0}, {1, 2, 2});
  Rigidbody& kinematic = *pusher.getComponent<Rigidbody>();
  kinematic.setKinematic(true);
  SceneObject& crate = box("Crate", {0, 0.5f, 0});
  runFor(0.5f);
  EXPECT_NEAR(pusher.node().position().y, 1.0f, 1e-4f);
  const float crateStart = crate.node().position().x;
  // The pusher's front face starts at -2.5 and the crate's near face at -0.5, a gap of 2 m. 100
  // moves of 0.04 m cover 4 m, from -3 to 1, at 0.04 / 0.02 = 2 m/s.
  for (int i = 0; i < 100; ++i) {
    kinematic.movePosition(pusher.node().position() + Vec3{0.04f, 0, 0});
    step(1);
  }
  EXPECT_NEAR(pusher.node().position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(pusher.node().position().y, 1.0f, 1e-4f);
  // The pusher's face meets the crate after 2 m and carries it the last 2 m.
  EXPECT_GT(crate.node().position().x, crateStart + 1.8f);
  EXPECT_NEAR(kinematic.velocity().x, 2.0f, 0.05f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsNode) {
  SceneObject& b = box("Box", {0, 0, 0});
  Rigidbody& rb = *b.getComponent<Rigidbody>();
  rb.setKinematic(true);
  step(1);
  // Unlike a dynamic body, which is teleported, a kinematic one turns its node's move into
  // velocity: 0.1 m in one 0.02 s step is 5 m/s.
  b.node().setPosition({0.1f, 0, 0});
  step(1);
  EXPECT_NEAR(rb.velocity().x, 0.1f / 0.02f, 1e-3f);
  RaycastHit hit;
  ASSERT_TRUE(world().raycast({0.1f, 5, 0}, Vec3::down(), hit));
  EXPECT_EQ(hit.object, &b);
}

// A placement after a queued move is the latest word, kinematic or not: the move is dropped.
TEST_F(RigidbodyTest, APlacementDropsTheMoveQueuedBeforeIt) {
  for (bool kinematic : {true, false}) {
    SceneObject& b = box(kinematic ? "Kinematic" : "Dynamic", {0, 10, 0});
    Rigidbody& rb = *b.getComponent<Rigidbody>();
    rb.setKinematic(kinematic);
    rb.setUseGravity(false);
    step(1);
    rb.moveRotation(Quat::euler(0, 0, 30));
    rb.movePosition({5, 10, 0});
    const Quat placed = Quat::euler(0, 90, 0);
    // The two bodies go to opposite sides because the first is not destroyed and would otherwise
    // stand where the second is placed.
    const Vec3 there{kinematic ? -20.0f : 20.0f, 10, 3};
    rb.setPosition(there);
    rb.setRotation(placed);
    step(1);
    EXPECT_LT(distance(b.node().position(), there), 1e-3f) << b.name();
    EXPECT_LT(angle(b.node().rotation(), placed), 0.1f) << b.name();
    rb.moveRotation(Quat::euler(0, 0, 30));  // queued after a placement, a move still counts
    step(1);
    EXPECT_LT(angle(b.node().rotation(), Quat::euler(0, 0, 30)), 0.1f) << b.name();
  }
}

TEST_F(RigidbodyTest, FreezeFlagsLockTheNamedAxes) {
  struct Case {
    int flags;
    bool rotatesAboutY, rotatesAboutZ, rotatesAboutX, moves;
  } cases[] = {
      {RigidbodyConstraints::None, true, true, true, true},
      {96, false, false, true, true},     // rotation about y and z frozen
      {126, false, false, false, false},  // everything frozen
  };
  for (const Case& c : cases) {
    SceneObject& b = box("Box", {0, 10, 0});
    Rigidbody& rb = *b.getComponent<Rigidbody>();
    rb.setConstraints(c.flags);
    // Off-centre pushes that would spin it about every axis and move it.
    rb.addForceAtPosition({0, 0, 5}, b.node().position() + Vec3{0.5f, 0.5f, 0}, ForceMode::Impulse);
    rb.addForceAtPosition({5, 0, 0}, b.node().position() + Vec3{0, 0.5f, 0.5f}, ForceMode::Impulse);
    runFor(0.5f);
    const Vec3 turned = b.node().rotation().eulerAngles();
    // Measures the shortest way round, so an angle of 359.5 counts as half a degree and not as a
    // turn.
    auto turnedBy = [](float a) { return std::fabs(math::deltaAngle(0.0f, a)) > 1.0f; };
    EXPECT_EQ(turnedBy(turned.x), c.rotatesAboutX) << c.flags;
    EXPECT_EQ(turnedBy(turned.y), c.rotatesAboutY) << c.flags;
    EXPECT_EQ(turnedBy(turned.z), c.rotatesAboutZ) << c.flags;
    // Gravity is left on, so the fully frozen box must neither fall nor follow the pushes.
    EXPECT_EQ(distance(b.node().position(), {0, 10, 0}) > 0.1f, c.moves) << c.flags;
    b.destroy();
    step(1);
  }
}

TEST_F(RigidbodyTest, RotationFreezeActsAboutTheBodysOwnAxes) {
  // A bike facing along world X with roll (its own Z) frozen still cannot roll.
  SceneObject& b = box("Bike", {0, 10, 0}, {0.4f, 1, 2});
  b.node().setRotation(Quat::euler(0, 90, 0));
  Rigidbody& rb = *b.getComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setConstraints(RigidbodyConstraints::FreezeRotationZ);
  // The node was turned after the body was added, so a step has to bring the turn into the body
  // before the torque acts on it.
  step(1);
  rb.addTorque({100, 0, 0}, ForceMode::Impulse);  // about world X = the bike's own forward
  step(10);
  EXPECT_LT(std::fabs(math::deltaAngle(0, b.node().rotation().eulerAngles().z)), 0.5f);
}

TEST_F(RigidbodyTest, CentreOfMassMovesTheBalancePoint) {
  ground();
  // A tall capsule standing on end falls over unless its centre of mass is low.
  auto standing = [&](const std::string& name, float x) -> SceneObject& {
    SceneObject& o = scene().createObject(name);
    o.node().setPosition({x, 1.05f, 0});
    o.node().setRotation(Quat::euler(0, 0, 3));
    o.addComponent<CapsuleCollider>(0.1f, 2.0f);
    return o;
  };
  // Both start tilted by 3 degrees. The low centre of mass, at -1.2, lies beyond the capsule's
  // lower end, so its weight pulls the capsule upright; the high one tips it further. They stand 5
  // m apart so that the falling one can't reach the other.
  SceneObject& high = standing("High", 0);
  high.addComponent<Rigidbody>().setCenterOfMass({0, 0.5f, 0});
  SceneObject& low = standing("Low", 5);
  low.addComponent<Rigidbody>().setCenterOfMass({0, -1.2f, 0});
  runFor(3.0f);
  EXPECT_LT(high.node().up().y, 0.5f);  // toppled
  EXPECT_GT(low.node().up().y, 0.95f);  // stood back up
  EXPECT_NEAR(low.getComponent<Rigidbody>()->worldCenterOfMass().y,
              low.node().transformPoint({0, -1.2f, 0}).y, 1e-3f);
}

TEST_F(RigidbodyTest, InertiaTensorSlowsSpinUnderTheSameTorque) {
  SceneObject& light = box("Light", {0, 0, 0});
  SceneObject& heavy = box("Heavy", {5, 0, 0});
  for (SceneObject* o : {&light, &heavy}) o->getComponent<Rigidbody>()->setUseGravity(false);
  heavy.getComponent<Rigidbody>()->setInertiaTensor({10, 10, 10});
  step(1);
  const float lightMoment = light.getComponent<Rigidbody>()->inertiaTensor().y;
  EXPECT_NEAR(lightMoment, 1.0f / 6.0f, 1e-3f);  // a 1 kg unit cube
  // An impulse changes the spin at once, so no step is needed before reading it: 1 / (1/6) = 6
  // rad/s for the light box and 1 / 10 = 0.1 for the heavy one.
  for (SceneObject* o : {&light, &heavy})
    o->getComponent<Rigidbody>()->addTorque({0, 1, 0}, ForceMode::Impulse);
  EXPECT_NEAR(light.getComponent<Rigidbody>()->angularVelocity().y, 6.0f, 1e-2f);
  EXPECT_NEAR(heavy.getComponent<Rigidbody>()->angularVelocity().y, 0.1f, 1e-3f);
}

TEST_F(RigidbodyTest, InterpolatedPoseLiesBetweenTheLastTwoSteps) {
  SceneObject& b = box("Box", {0, 0, 0});
  Rigidbody& rb = *b.getComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setInterpolation(RigidbodyInterpolation::Interpolate);
  rb.setVelocity({1, 0, 0});
  step(3);
  const float x = b.node().position().x;
  // At 1 m/s a step covers 0.02 m, so half way between the last two poses is 0.01 m behind the
  // node. At 1.0 the drawn pose is the newest one, and without interpolation the fraction has no
  // effect.
  EXPECT_NEAR(rb.drawnPosition(0.5f).x, x - 0.01f, 1e-4f);
  EXPECT_NEAR(rb.drawnPosition(1.0f).x, x, 1e-4f);
  rb.setInterpolation(RigidbodyInterpolation::None);
  EXPECT_EQ(rb.drawnPosition(0.5f).x, x);
}

TEST_F(RigidbodyTest, ChildCollidersFormOneCompoundBody) {
  ground();
  SceneObject& root = scene().createObject("Dumbbell");
  root.node().setPosition({0, 2, 0});
  for (float x : {-1.0f, 1.0f}) {
    SceneObject& end = scene().createObject("End", &root.node());
    end.node().setLocalPosition({x, 0, 0});
    end.addComponent<SphereCollider>(0.3f);
  }
  Rigidbody& rb = root.addComponent<Rigidbody>();
  runFor(3.0f);
  EXPECT_NEAR(root.node().position().y, 0.3f, 0.02f);  // rests on both balls
  EXPECT_NEAR(rb.centerOfMass().x, 0.0f, 1e-4f);
  // Both balls lie 1 m out along x: far from the y axis, but on the x axis, so spinning about y
  // meets more inertia.
  EXPECT_GT(rb.inertiaTensor().y, rb.inertiaTensor().x);
}

// Game code moving the body's node and then a child collider's node in the same frame: the
// body goes where its node is and the collider where its own node is.
TEST_F(RigidbodyTest, ChildColliderMovedRightAfterItsBodyIsFollowed) {
  SceneObject& root = scene().createObject("Cart");
  root.node().setPosition({0, 5, 0});
  root.addComponent<BoxCollider>(Vec3::one());
  SceneObject& arm = scene().createObject("Arm", &root.node());
  arm.node().setLocalPosition({2, 0, 0});
  arm.addComponent<SphereCollider>(0.5f);
  root.addComponent<Rigidbody>().setUseGravity(false);  // awake, so each step writes its node
  step(3);
  root.node().setPosition({0, 5, 10});
  // The arm belongs at the body's new place plus its new offset, (-2, 5, 10), with its top at 5 +
  // 0.5 = 5.5. The last cast, at x = 2, makes sure that nothing is left at the old offset.
  arm.node().setLocalPosition({-2, 0, 0});
  step(1);
  RaycastHit hit;
  ASSERT_TRUE(world().raycast({-2, 20, 10}, Vec3::down(), hit));
  EXPECT_EQ(hit.object, &arm);
  EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
  EXPECT_FALSE(world().raycast({2, 20, 10}, Vec3::down(), hit));
}

}  // namespace
}  // namespace dg::testing
