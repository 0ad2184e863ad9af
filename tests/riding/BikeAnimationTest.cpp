/*
 * Rides the bike into a wall under varied conditions to pin down when the rider falls, then
 * follows a crash through the respawn and the riding after it. One fixture builds and settles the
 * world for both the parameterised cases and the plain tests. A case places a wall, sets the
 * rider's spline state and then launches the bike, in that order, since the crash is decided
 * during the ride. The later tests set the body's pose and velocity by hand, so each starts from a
 * known state.
 */
#include <gtest/gtest.h>

#include "RidingFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "riding/BikeAnimation.h"
#include "riding/BikeControl.h"
#include "state/Constants.h"

namespace dg::testing {
namespace {

struct ProbeCase {
  const char* name;
  float speed;
  bool inSpline;
  const char* wallTag;
  bool crashes;
};

// The plain TEST_F cases share this class and have no parameter, so SetUp must not call GetParam.
class CrashProbeTest : public RidingFixture, public ::testing::WithParamInterface<ProbeCase> {
 protected:
  void SetUp() override {
    build();
    settle();
  }
  void wallAhead(const std::string& tag) {
    SceneObject& wall = scene().createObject("Wall");
    wall.setTag(tag);
    // The wall is 1 m deep, so its near face stands at z = 5.5, and it reaches from the ground to
    // a height of 2 m.
    wall.node().setPosition({0.0f, 1.0f, 6.0f});
    wall.addComponent<BoxCollider>(Vec3{10.0f, 2.0f, 1.0f});
  }
  // Rides into the wall at the given speed for a moment; returns whether the rider fell.
  bool rideIntoWall(float speed) {
    for (int i = 0; i < 40 && !bike().crash; ++i) {
      // The speed is renewed only up to 1 m before the wall's face. Past that the impact alone
      // decides how fast the bike goes, and a launch there would push it into the wall again.
      if (record().Player_Bike->node().position().z < 4.5f) launch(speed);
      step();
    }
    return bike().crash;
  }
};

TEST_P(CrashProbeTest, CrashesOnlyFastIntoUntaggedSceneryOutsideSplines) {
  const ProbeCase& c = GetParam();
  wallAhead(c.wallTag);
  rider().InSpline = c.inSpline;
  EXPECT_EQ(rideIntoWall(c.speed), c.crashes);
}

// Each later case changes just one thing from "Fast" (speed, spline or tag), so a failure names
// the condition at fault.
INSTANTIATE_TEST_SUITE_P(Cases, CrashProbeTest,
                         ::testing::Values(ProbeCase{"Fast", 60.0f, false, "Untagged", true},
                                           ProbeCase{"AtFifty", 45.0f, false, "Untagged", false},
                                           ProbeCase{"InSpline", 60.0f, true, "Untagged", false},
                                           ProbeCase{"TaggedWall", 60.0f, false, "Wall", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrashProbeTest, AfterACrashTheBikeRespawnsFiveSecondsLaterUprightWithAPush) {
  wallAhead("Untagged");
  rider().InSpline = false;
  ASSERT_TRUE(rideIntoWall(60.0f));
  step();
  Node& riderNode = record().MaleRider->node();
  EXPECT_EQ(riderNode.parent(), nullptr);
  EXPECT_FALSE(rider().animator->enabled());
  EXPECT_FALSE(record().MaleRider->getComponentInChildren<Rigidbody>()->isKinematic());
  EXPECT_FALSE(bike().wheels[0].collider->enabled());
  // With the step above this makes 4.82 s at 0.02 s a step, leaving about 0.18 s to the respawn.
  // The loop below accepts 9 to 11 steps for it.
  runFor(4.8f);
  ASSERT_TRUE(bike().crash);
  // Tumbled and falling freely, high above the ground, when the respawn comes.
  body().setPosition({0.0f, 200.0f, 0.0f});
  body().setRotation(Quat::euler(30.0f, 70.0f, 40.0f));
  body().setVelocity({});
  float yawBefore = 0.0f;
  int frames = 0;
  for (; bike().crash && frames < 20; ++frames) {
    // Read before every step, this ends up as the yaw of the last frame before the respawn, which
    // the levelled bike must keep.
    yawBefore = record().Player_Bike->node().eulerAngles().y;
    step();
  }
  ASSERT_FALSE(bike().crash);
  EXPECT_NEAR(frames, 10, 1) << "respawned 5 s after the crash";
  const float v0 = body().velocity().y;
  step();
  const float v1 = body().velocity().y;
  step();
  const float v2 = body().velocity().y;
  // The first difference holds push and gravity, the second gravity alone, so subtracting them
  // leaves the push: 10000 over one 0.02 s step is an impulse of 200, divided by the mass.
  const float push = (v1 - v0) - (v2 - v1);
  EXPECT_NEAR(push, 10000.0f * 0.02f / body().mass(), 0.02f) << "the upward push of 10000";
  const Vec3 e = record().Player_Bike->node().eulerAngles();
  // deltaAngle is needed because a tilt of -0.1 degrees may read as 359.9.
  EXPECT_NEAR(math::deltaAngle(e.x, 0.0f), 0.0f, 1.0f);
  EXPECT_NEAR(math::deltaAngle(e.z, 0.0f), 0.0f, 1.0f);
  EXPECT_NEAR(math::deltaAngle(e.y, yawBefore), 0.0f, 1.0f) << "levelled to its own yaw";
  EXPECT_EQ(riderNode.parent(), &*bike().bikeSetting.MainBody);
  EXPECT_TRUE(record().MaleRider->getComponentInChildren<Rigidbody>()->isKinematic());
}

TEST_F(CrashProbeTest, RidingFeedsTheAnimatorAndKeepsTheBikeUpright) {
  bike().accelFwd = 1.0f;
  runFor(3.0f);
  Animator& animator = *rider().animator;
  EXPECT_NEAR(animator.getFloat("speed"), bike().speed, 1e-3f);
  EXPECT_GT(animator.getFloat("speed"), 10.0f);
  EXPECT_NEAR(math::deltaAngle(record().Player_Bike->node().eulerAngles().z, 0.0f), 0.0f, 0.5f);
}

// Once a crash is over the bike rides as before it: thrown high and spinning hard off the
// ground (a wild jump), it comes down with its body where it is drawn, never on its back
// while it is drawn upright on its wheels.
TEST_F(CrashProbeTest, AfterACrashAWildJumpLandsTheBodyWhereTheBikeIsDrawn) {
  rider().KnockOutModeCrash();
  // Six seconds outlast the 5 s respawn, so the jumps start with the crash over.
  runFor(6.0f);
  ASSERT_FALSE(bike().crash);
  const Vec3 spins[] = {{31, -12, 27}, {-25, 38, -33}, {14, 22, -39}, {-36, -30, 18},
                        {39, 5, 35},   {-8, -37, -29}, {26, 33, 11},  {-19, 9, 37}};
  int onItsBack = 0;
  for (const Vec3& spin : spins) {
    body().setPosition({0.0f, 3.0f, 0.0f});
    body().setVelocity({0.0f, 12.0f, 0.0f});
    body().setAngularVelocity(spin);
    runFor(4.0f);
    const Vec3 bodyUp = body().rotation() * Vec3::up();
    const Vec3 drawnUp = bike().bikeSetting.MainBody->up();
    // A dot product under 0.5 means the two up directions are more than 60 degrees apart. Counting
    // instead of stopping lets all the spins run.
    if (dot(bodyUp, drawnUp) < 0.5f) ++onItsBack;
  }
  EXPECT_EQ(onItsBack, 0) << "landings with the body on its back while drawn upright";
}

}  // namespace
}  // namespace dg::testing
