/*
 * Checks that a smooth curve through given points is travelled by distance, not by point count, so
 * equal fractions give equal steps. The fixture puts a path on a new object, and the tests then
 * read points, directions and length from it or place a follower on it. They cover a moved and
 * turned node, an uneven vertical loop, a closed ring and a path with too few points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/paths/SplinePath.h"
#include "support/EngineFixture.h"
#include "support/ExpectNear.h"

namespace dg::testing {
namespace {

class SplinePathTest : public EngineFixture {
 protected:
  SplinePath& path(std::vector<Vec3> points, bool closed = false) {
    SplinePath& p = scene().createObject("Spline").addComponent<SplinePath>();
    p.setPoints(std::move(points), closed);
    return p;
  }
};

TEST_F(SplinePathTest, FollowerStandsAtTheStartTheMiddleOfTheArcAndTheEnd) {
  // Points bunched at the start: half the travel is half the distance, not half the points.
  SplinePath& spline = path({{0, 0, 0}, {0, 0, 2}, {0, 0, 20}});
  // The points are local to the node, so moving it after they are set moves the curve: half of the
  // 20 m is local z = 10, which lands at world x = 5 + 10 = 15.
  spline.node().setPosition({5, 1, 0});
  spline.node().setEulerAngles({0, 90, 0});  // local +Z runs along world +X
  Node& rider = scene().createObject("Rider").node();
  spline.followers.push_back({rider});
  struct Case {
    float fraction;
    Vec3 expected;
  };
  // Fractions outside 0 to 1 are clamped, both in the position and in the value the follower
  // keeps: 1.5 stands at the end, -1 at the start.
  for (const Case c : {Case{0.0f, {5, 1, 0}}, Case{0.5f, {15, 1, 0}}, Case{1.0f, {25, 1, 0}},
                       Case{1.5f, {25, 1, 0}}, Case{-1.0f, {5, 1, 0}}}) {
    spline.setFollowerFraction(0, c.fraction);
    expectNear(rider.position(), c.expected, 0.02f);
    EXPECT_GE(spline.followers[0].fraction, 0.0f);
    EXPECT_LE(spline.followers[0].fraction, 1.0f);
  }
  expectNear(spline.directionAt(0.5f), {1, 0, 0}, 1e-3f);
}

TEST_F(SplinePathTest, EvenStepsOfTheFractionAreEvenStepsAlongALoop) {
  // A vertical loop of radius 5 entered and left along the ground, points unevenly spaced.
  const float r = 5.0f;
  std::vector<Vec3> points{{0, 0, -12}, {0, 0, -4}};
  for (float degrees : {-90.0f, -60.0f, -20.0f, 0.0f, 45.0f, 90.0f, 110.0f, 180.0f, 250.0f}) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    // The small x term shifts the loop sideways as it turns, so the way out does not run through
    // the way in.
    points.push_back({0.3f * degrees / 360.0f, r + r * std::sin(a), r * std::cos(a)});
  }
  points.push_back({0.9f, 0, 4});
  points.push_back({0.9f, 0, 14});
  SplinePath& spline = path(points);
  ASSERT_GT(spline.length(), 2.0f * std::numbers::pi_v<float> * r);

  // Steps this short make the straight distance between samples nearly equal to the arc, so 1% is
  // enough tolerance.
  const int steps = 400;
  float shortest = 1e9f, longest = 0.0f;
  Vec3 previous = spline.pointAt(0.0f);
  for (int i = 1; i <= steps; ++i) {
    const Vec3 p = spline.pointAt(static_cast<float>(i) / steps);
    const float d = distance(previous, p);
    shortest = std::min(shortest, d);
    longest = std::max(longest, d);
    previous = p;
  }
  const float even = spline.length() / steps;
  EXPECT_NEAR(shortest / even, 1.0f, 0.01f);
  EXPECT_NEAR(longest / even, 1.0f, 0.01f);
  // The curve is roughly 58 m long, so samples lie about 3 cm apart and one falls within 1.5 cm of
  // any point on it, inside the 2 cm limit.
  for (const Vec3& p : points) {
    float nearest = 1e9f;
    for (int i = 0; i <= 2000; ++i)
      nearest = std::min(nearest, distance(spline.pointAt(i / 2000.0f), p));
    EXPECT_LT(nearest, 0.02f) << "the curve passes through each point";
  }
}

TEST_F(SplinePathTest, AClosedPathReturnsToItsFirstPointAndTooFewPointsMakeNoPath) {
  // The first point is not repeated in the list; closing adds the stretch from the fourth point
  // back to it. By symmetry the third point is halfway.
  SplinePath& ring = path({{5, 0, 0}, {0, 0, 5}, {-5, 0, 0}, {0, 0, -5}}, true);
  expectNear(ring.pointAt(0.0f), {5, 0, 0});
  expectNear(ring.pointAt(1.0f), {5, 0, 0}, 1e-3f);
  expectNear(ring.pointAt(0.5f), {-5, 0, 0}, 0.02f);
  // Four points round a circle: longer than their square, shorter than the circle.
  EXPECT_GT(ring.length(), 4.0f * 5.0f * std::numbers::sqrt2_v<float>);
  EXPECT_LT(ring.length(), 2.0f * std::numbers::pi_v<float> * 5.0f);

  // One point spans no distance, so the path counts as empty and answers with its node's position,
  // not with the point.
  SplinePath& single = path({{1, 2, 3}});
  EXPECT_TRUE(single.empty());
  EXPECT_EQ(single.length(), 0.0f);
  expectNear(single.pointAt(0.7f), single.node().position());
}

}  // namespace
}  // namespace dg::testing
