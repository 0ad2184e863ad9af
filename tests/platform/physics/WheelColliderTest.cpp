#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PhysicsFixture.h"
#include "platform/physics/WheelCollider.h"

namespace dg::testing {
namespace {

// A 150 kg bike body on two wheels 1.4 m apart, tuned as the game's bikes are: spring 35000,
// damper 4000, travel 0.2, radius 0.3, wheel mass 1000. The centre of mass sits midway
// between the wheels, so each carries half the weight, and low, at (0, -0.6, 0), where the
// bike controller puts it. Roll is frozen, as the controller keeps the body upright itself.
class WheelColliderTest : public PhysicsFixture {
 protected:
  static constexpr float kMass = 150.0f;
  static constexpr float kSpring = 35000.0f;
  static constexpr float kTravel = 0.2f;

  void SetUp() override {
    ground_ = &ground();
    ground_->setTag("street");
    buildBike();
  }

  void buildBike() {
    bike = &scene().createObject("Bike");
    bike->node().setPosition({0, 0.5f, 0});
    bike->addComponent<BoxCollider>(Vec3{0.3f, 0.4f, 1.2f}, Vec3{0, 0.4f, 0});
    body = &bike->addComponent<Rigidbody>();
    body->setMass(kMass);
    body->setCenterOfMass({0, -0.6f, 0});
    body->setConstraints(RigidbodyConstraints::FreezeRotationZ);
    front = &wheel("Front", 0.7f);
    rear = &wheel("Rear", -0.7f);
  }

  WheelCollider& wheel(const std::string& name, float z) {
    SceneObject& o = scene().createObject(name + "WheelCollider", &bike->node());
    o.node().setLocalPosition({0, 0, z});
    WheelCollider& w = o.addComponent<WheelCollider>();
    w.setSuspensionDistance(kTravel);
    w.setSuspensionSpring({kSpring, 4000.0f, 0.5f});
    w.setRadius(0.3f);
    w.setMass(1000.0f);
    w.setForwardFriction({0.4f, 1.0f, 0.8f, 0.5f, 1.0f});
    w.setSidewaysFriction({0.2f, 1.0f, 0.5f, 0.75f, 1.0f});
    return w;
  }

  static std::string groundName(const WheelCollider& w) {
    WheelHit hit;
    return w.getGroundHit(hit) ? hit.collider->object().name() : "";
  }

  float forwardSpeed() const { return dot(body->velocity(), bike->node().forward()); }
  float sidewaysSpeed() const { return dot(body->velocity(), bike->node().right()); }

  SceneObject* ground_ = nullptr;
  SceneObject* bike = nullptr;
  Rigidbody* body = nullptr;
  WheelCollider* front = nullptr;
  WheelCollider* rear = nullptr;
};

TEST_F(WheelColliderTest, RestCompressionIsTargetPlusWeightOverSpring) {
  runFor(3.0f);
  // Each wheel carries half of m g. At rest the damper sees no motion and the spring alone
  // balances the load, so the only error left is the settling still under way after 3 s;
  // 1 mm is 5 % of the 21 mm the load adds.
  const float expected = 0.5f * kTravel + 0.5f * kMass * 9.81f / kSpring;
  for (WheelCollider* w : {front, rear}) {
    ASSERT_TRUE(w->isGrounded());
    EXPECT_NEAR(w->compression(), expected, 1e-3f);
    WheelHit hit;
    ASSERT_TRUE(w->getGroundHit(hit));
    EXPECT_NEAR(hit.force, 0.5f * kMass * 9.81f, 0.02f * kMass * 9.81f);
    EXPECT_EQ(hit.collider->tag(), "street");
  }
  EXPECT_LT(body->velocity().magnitude(), 0.01f);
  // The wheel centre sits on the ground: one radius above it.
  Vec3 centre;
  Quat spin;
  front->getWorldPose(centre, spin);
  EXPECT_NEAR(centre.y, 0.3f, 2e-3f);
}

TEST_F(WheelColliderTest, MotorTorqueSpinsTheWheelAndDrivesTheBike) {
  runFor(1.0f);
  rear->setMotorTorque(400.0f);
  runFor(2.0f);
  EXPECT_GT(rear->rpm(), 50.0f);
  EXPECT_GT(forwardSpeed(), 2.0f);
  EXPECT_GT(bike->node().position().z, 1.0f);
  // The front wheel is not driven but the ground spins it up; its 1000 kg make it lag.
  const float frontSurfaceSpeed = front->rpm() * 2.0f * math::kPi / 60.0f * 0.3f;
  EXPECT_GT(frontSurfaceSpeed, 0.5f * forwardSpeed());
  EXPECT_LE(frontSurfaceSpeed, forwardSpeed());
  WheelHit hit;
  ASSERT_TRUE(rear->getGroundHit(hit));
  EXPECT_LT(hit.forwardSlip, 0.0f);  // spinning up: negative slip
}

TEST_F(WheelColliderTest, BrakeTorqueStopsTheWheelAndTheBike) {
  runFor(1.0f);
  WheelFrictionCurve grip = rear->forwardFriction();
  grip.stiffness = 5.0f;
  rear->setForwardFriction(grip);
  rear->setMotorTorque(3000.0f);
  runFor(3.0f);
  rear->setMotorTorque(0.0f);
  ASSERT_GT(forwardSpeed(), 5.0f);
  for (WheelCollider* w : {front, rear}) w->setBrakeTorque(8000.0f);
  runFor(4.0f);
  EXPECT_EQ(rear->rpm(), 0.0f);
  EXPECT_EQ(front->rpm(), 0.0f);
  EXPECT_LT(std::fabs(forwardSpeed()), 0.05f);
  const float z = bike->node().position().z;
  runFor(1.0f);
  EXPECT_NEAR(bike->node().position().z, z, 0.01f);  // held by the brakes
}

TEST_F(WheelColliderTest, LowStiffnessLetsTheWheelsSlideSideways) {
  bike->destroy();
  struct Case {
    float stiffness;
    bool slides;
  } cases[] = {{1.0f, false}, {50.0f, false}, {0.3f, true}};
  for (const Case& c : cases) {
    buildBike();
    runFor(1.0f);
    for (WheelCollider* w : {front, rear}) {
      WheelFrictionCurve side = w->sidewaysFriction();
      side.stiffness = c.stiffness;
      w->setSidewaysFriction(side);
    }
    // A sideways shove of 0.6 times the weight, about what a hard turn asks of the tyres.
    for (int i = 0; i < 50; ++i) {
      body->addForce(bike->node().right() * (0.6f * kMass * 9.81f));
      step(1);
    }
    EXPECT_EQ(std::fabs(sidewaysSpeed()) > 2.0f, c.slides) << c.stiffness;
    EXPECT_LT(std::fabs(sidewaysSpeed()), 10.0f) << c.stiffness;
    bike->destroy();
    step(1);
  }
}

TEST_F(WheelColliderTest, StaysStableWithHugeStiffnessAndTorque) {
  runFor(1.0f);
  WheelFrictionCurve grip = rear->forwardFriction();
  grip.stiffness = 50.0f;  // what the bike controller starts its rear wheel with
  rear->setForwardFriction(grip);
  rear->setMotorTorque(10800.0f);
  for (int i = 0; i < 100; ++i) {
    step(1);
    ASSERT_TRUE(std::isfinite(body->velocity().magnitude()));
    ASSERT_GT(bike->node().position().y, 0.2f);
  }
  EXPECT_GT(forwardSpeed(), 5.0f);
}

TEST_F(WheelColliderTest, HeavyLandingDoesNotSinkIntoTheGround) {
  bike->node().setPosition({0, 3, 0});
  step(1);
  body->setVelocity({0, -8, 0});
  runFor(3.0f);
  const float expected = 0.5f * kTravel + 0.5f * kMass * 9.81f / kSpring;
  EXPECT_NEAR(rear->compression(), expected, 2e-3f);
  EXPECT_GT(bike->node().position().y, 0.3f);
}

TEST_F(WheelColliderTest, SteeringTurnsTheBikeTheSameWay) {
  body->setConstraints(RigidbodyConstraints::FreezeRotationZ);
  runFor(1.0f);
  rear->setMotorTorque(600.0f);
  runFor(1.5f);
  front->setSteerAngle(15.0f);
  runFor(1.5f);
  const float yaw = math::deltaAngle(0.0f, bike->node().eulerAngles().y);
  EXPECT_GT(yaw, 10.0f);  // positive steer turns toward +X (right)
  EXPECT_GT(bike->node().position().x, 0.5f);
}

TEST_F(WheelColliderTest, DisabledWheelAppliesNothingAndReportsNoGround) {
  runFor(1.0f);
  front->setEnabled(false);
  rear->setEnabled(false);
  WheelHit hit;
  EXPECT_FALSE(front->getGroundHit(hit));
  runFor(1.0f);
  EXPECT_FALSE(rear->isGrounded());
  // The body now rests on its own collider, whose bottom is 0.2 m above the node.
  EXPECT_NEAR(bike->node().position().y, -0.2f, 0.03f);
}

// A resting wheel casts the same ray step after step, and the world may answer it from memory;
// whatever appears in, moves out of or vanishes from the ray must still be seen at once.
TEST_F(WheelColliderTest, AWheelAtRestSeesEveryChangeUnderIt) {
  bike->destroy();
  ground_->destroy();
  step(1);
  // A kinematic crate low enough to pass under the bike's body, settled there for two steps.
  const auto crateAt = [this](float z) -> SceneObject& {
    SceneObject& crate = scene().createObject("Crate");
    crate.node().setPosition({0, 0.15f, z});
    crate.addComponent<BoxCollider>(Vec3{0.3f, 0.1f, 0.3f});
    crate.addComponent<Rigidbody>().setKinematic(true);
    step(2);
    return crate;
  };
  struct Case {
    const char* change;
    std::function<void()> make;
    const char* frontGround;  // nullptr: none
  } cases[] = {
      {"a plank laid under the front wheel",
       [this] {
         SceneObject& plank = scene().createObject("Plank");
         plank.node().setPosition({0, 0.05f, 0.7f});
         plank.addComponent<BoxCollider>(Vec3{0.5f, 0.1f, 0.3f});
       },
       "Plank"},
      {"the ground lowered away",
       [this] {
         ground_->node().setPosition({0, -5, 0});
       },
       nullptr},
      {"the ground switched off",
       [this] { ground_->getComponent<BoxCollider>()->setEnabled(false); }, nullptr},
      {"the ground made a trigger",
       [this] { ground_->getComponent<BoxCollider>()->setTrigger(true); }, nullptr},
      {"a kinematic crate slid under the front wheel",
       [&] {
         SceneObject& crate = crateAt(5.0f);
         ASSERT_EQ(groundName(*front), "Ground");
         crate.node().setPosition({0, 0.15f, 0.7f});
       },
       "Crate"},
      {"a kinematic crate under the front wheel taken away",
       [&] {
         SceneObject& crate = crateAt(0.7f);
         ASSERT_EQ(groundName(*front), "Crate");
         crate.destroy();
       },
       "Ground"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    ground_ = &ground();
    buildBike();
    runFor(4.0f);
    ASSERT_TRUE(body->isSleeping());
    c.make();
    step(2);
    ASSERT_TRUE(body->isSleeping()) << "the ray must stay the same";
    EXPECT_EQ(front->isGrounded(), c.frontGround != nullptr);
    if (c.frontGround) {
      EXPECT_EQ(groundName(*front), c.frontGround);
    }
    for (const char* name : {"Plank", "Crate", "Bike", "Ground"}) {
      if (SceneObject* o = scene().find(name)) o->destroy();
    }
    step(1);
  }
}

}  // namespace
}  // namespace dg::testing
