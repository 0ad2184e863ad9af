#include <gtest/gtest.h>

#include "platform/math/Quat.h"
#include "support/ExpectNear.h"

namespace dg {
namespace {

using testing::expectNear;

// Angles in degrees and unit directions, after a round trip through a quaternion.
constexpr float kTolerance = 1e-3f;

TEST(Euler, ReadBackLiesInZeroTo360) {
  struct Case {
    Vec3 in, out;
  } cases[] = {
      {{-90, 0, 0}, {270, 0, 0}},          {{0, -45, 0}, {0, 315, 0}},
      {{0, 0, -10}, {0, 0, 350}},          {{0, 360, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},        {{0, 725, 0}, {0, 5, 0}},
      {{-30, -60, -120}, {330, 300, 240}},
  };
  for (const Case& c : cases) expectNear(Quat::euler(c.in).eulerAngles(), c.out, kTolerance);
}

TEST(Euler, RoundTripsOutsideGimbalLock) {
  for (float x : {-80.f, -30.f, 0.f, 45.f, 85.f}) {
    for (float y : {0.f, 90.f, 179.f, 270.f}) {
      for (float z : {0.f, 15.f, 200.f, 359.f}) {
        const Quat q = Quat::euler(x, y, z);
        const Quat back = Quat::euler(q.eulerAngles());
        EXPECT_LT(angle(q, back), 0.05f) << x << " " << y << " " << z;
      }
    }
  }
}

TEST(Euler, AxesFollowTheConvention) {
  // Yaw turns forward toward right; positive pitch tips the nose down; roll about forward.
  expectNear(Quat::euler(0, 90, 0) * Vec3::forward(), Vec3::right(), kTolerance);
  expectNear(Quat::euler(90, 0, 0) * Vec3::forward(), Vec3::down(), kTolerance);
  expectNear(Quat::euler(0, 0, 90) * Vec3::up(), Vec3::left(), kTolerance);
  // Roll is applied first, then pitch, then yaw.
  const Quat composed = Quat::euler(0, 90, 0) * Quat::euler(30, 0, 0) * Quat::euler(0, 0, 40);
  EXPECT_LT(angle(composed, Quat::euler(30, 90, 40)), 0.01f);
  // With an angle at zero the other two still compose in that order.
  const Quat yawThenRoll = Quat::angleAxis(90, Vec3::up()) * Quat::angleAxis(40, Vec3::forward());
  EXPECT_LT(angle(yawThenRoll, Quat::euler(0, 90, 40)), 0.01f);
  const Quat pitchThenRoll =
      Quat::angleAxis(30, Vec3::right()) * Quat::angleAxis(40, Vec3::forward());
  EXPECT_LT(angle(pitchThenRoll, Quat::euler(30, 0, 40)), 0.01f);
}

TEST(Euler, LookRotationFacesTheTarget) {
  const Vec3 dir = Vec3{1, 0, 1}.normalized();
  const Quat q = Quat::lookRotation(dir);
  expectNear(q * Vec3::forward(), dir, kTolerance);
  expectNear(q.eulerAngles(), {0, 45, 0}, kTolerance);
  expectNear(Quat::lookRotation(Vec3::up()) * Vec3::forward(), Vec3::up(), kTolerance);
}

}  // namespace
}  // namespace dg
