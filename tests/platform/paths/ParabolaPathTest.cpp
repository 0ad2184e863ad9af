/*
 * Flies a node along a parabola laid through three points and checks its shape, timing, events and
 * what happens to the body it carries. The fixture builds a ramp with its own nodes and counts the
 * start and end events; a test then calls play(), runs frames and reads the path and the counts.
 * However a flight finishes, whether by landing, stop(), disabling or the node being moved away,
 * it must end once and leave the body no longer kinematic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/paths/ParabolaPath.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"
#include "support/ExpectNear.h"

namespace dg::testing {
namespace {

class ParabolaPathTest : public EngineFixture {
 protected:
  Node& point(const char* name, const Vec3& at) {
    Node& n = scene().createObject(name).node();
    n.setPosition(at);
    return n;
  }
  // Each call makes fresh nodes, the rider included, so several ramps can fly in one test without
  // sharing anything, though both counts add up over all of them.
  ParabolaPath& ramp(const Vec3& start, const Vec3& top, const Vec3& end) {
    ParabolaPath& path = scene().createObject("Ramp").addComponent<ParabolaPath>();
    path.startPoint = point("Start", start);
    path.topPoint = point("Top", top);
    path.endPoint = point("End", end);
    path.movedObject = point("Rider", {});
    // The counts outlive the fixture: the scene goes after it, and a path still flying says
    // its flight ended as it goes.
    path.onFlightStarted.add([counts = counts_] { ++counts->started; });
    path.onFlightEnded.add([counts = counts_] { ++counts->ended; });
    return path;
  }

 private:
  struct Counts {
    int started = 0;
    int ended = 0;
  };
  // Declared before the two references below, which bind to it: members are initialised in order
  // of declaration.
  std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();

 protected:
  int& started = counts_->started;
  int& ended = counts_->ended;
};

TEST_F(ParabolaPathTest, PassesThroughItsThreePoints) {
  struct Case {
    const char* name;
    Vec3 start, top, end;
    float topFraction;  // where the top lies along the run
  };
  // The fraction is measured along the horizontal run: in the second case the top is 4 m into 16 m
  // along z, and 3 m into 12 m along x, so 0.25.
  const Case cases[] = {
      {"level arch", {0, 0, 0}, {0, 4, 10}, {0, 0, 20}, 0.5f},
      {"landing below the take-off", {2, 3, 0}, {5, 6, 4}, {14, -1, 16}, 0.25f},
      {"top near the landing, climbing", {0, 0, 0}, {-8, 9, 0}, {-10, 8, 0}, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParabolaPath& path = ramp(c.start, c.top, c.end);
    ASSERT_TRUE(path.play());
    expectNear(path.pointAt(0.0f), c.start);
    expectNear(path.pointAt(c.topFraction), c.top, 1e-3f);
    expectNear(path.pointAt(1.0f), c.end, 1e-3f);
  }
}

TEST_F(ParabolaPathTest, FliesItsNodeInTheTimeGravityTakesAndHandsTheBodyItsVelocity) {
  const float height = 5.0f;
  ParabolaPath& path = ramp({0, 1, 0}, {0, 1 + height, 10}, {0, 1, 20});
  Rigidbody& body = path.movedObject->object().addComponent<Rigidbody>();
  ASSERT_TRUE(path.play());
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(body.isKinematic()) << "the body follows the path for the flight";
  // Rise and fall of a thrown body: twice sqrt(2h/g).
  EXPECT_NEAR(path.flightTime(), 2.0f * std::sqrt(2.0f * height / 9.81f), 1e-4f);

  // Take-off and landing are level, so the top comes at half the flight time, about 1.01 s of 2.02
  // s.
  runFor(path.flightTime() * 0.5f);
  expectNear(path.movedObject->position(), {0, 1 + height, 10}, 0.5f);
  EXPECT_TRUE(path.isPlaying());
  EXPECT_EQ(ended, 0);

  // The extra 0.1 s carries the flight past its end however the frames divide it.
  runFor(path.flightTime() * 0.5f + 0.1f);
  EXPECT_FALSE(path.isPlaying());
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(body.isKinematic());
  const Vec3 landing = path.velocityAt(1.0f);
  EXPECT_LT(landing.y, 0.0f);
  EXPECT_NEAR(landing.z, 20.0f / path.flightTime(), 1e-3f);
}

TEST_F(ParabolaPathTest, AStoppedOrDisabledFlightStillEndsOnceAndRestoresTheBody) {
  ParabolaPath& path = ramp({0, 0, 0}, {0, 3, 6}, {0, 0, 12});
  // A set duration replaces the time from gravity, which would be about 1.56 s for a 3 m rise.
  path.duration = 2.0f;
  Rigidbody& body = path.movedObject->object().addComponent<Rigidbody>();
  ASSERT_TRUE(path.play());
  EXPECT_EQ(path.flightTime(), 2.0f);
  runFor(0.5f);
  path.stop();
  // The second stop finds no flight and must not raise the end event again.
  path.stop();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(body.isKinematic());

  ASSERT_TRUE(path.play());
  runFor(0.5f);
  // Checked with no frame in between: disabling has to end the flight at once.
  path.setEnabled(false);
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(path.isPlaying());
}

TEST_F(ParabolaPathTest, ANodePutElsewhereMidFlightIsGivenUpWhereItWasPut) {
  ParabolaPath& path = ramp({0, 0, 0}, {0, 3, 6}, {0, 0, 12});
  Rigidbody& body = path.movedObject->object().addComponent<Rigidbody>();
  ASSERT_TRUE(path.play());
  runFor(0.2f);
  path.movedObject->setPosition({40, 2, 40});  // a respawn
  // The path gets one frame to notice that its node is not where it left it.
  step();
  EXPECT_FALSE(path.isPlaying());
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(body.isKinematic());
  EXPECT_NEAR(distance(path.movedObject->position(), {40, 2, 40}), 0.0f, 0.1f);
}

TEST_F(ParabolaPathTest, DoesNotStartWithoutItsPointsOrNode) {
  ParabolaPath& path = ramp({0, 0, 0}, {0, 3, 6}, {0, 0, 12});
  path.movedObject = nullptr;
  EXPECT_FALSE(path.play());
  EXPECT_EQ(started, 0);
}

}  // namespace
}  // namespace dg::testing
