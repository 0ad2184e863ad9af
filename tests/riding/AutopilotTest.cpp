#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "RidingFixture.h"
#include "content/data/StuntArenaData.h"
#include "content/stunt/StuntRamps.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "riding/autopilot/BikeAutopilot.h"
#include "state/Constants.h"

namespace dg::testing {
namespace {

// A loop of route gates around a rounded rectangle on the flat ground: two straights of
// `straight` metres joined by half circles of `radius`, ridden clockwise seen from above.
class AutopilotTest : public RidingFixture {
 protected:
  void SetUp() override { Constants::Current_Mode = 2; }

  std::vector<Vec3> loop(float straight, float radius) {
    std::vector<Vec3> points;
    for (float z = 10.0f; z < straight; z += 20.0f) points.push_back({0.0f, 0.0f, z});
    for (int i = 1; i < 6; ++i) {
      const float a = math::kPi * static_cast<float>(i) / 6.0f;
      points.push_back({radius - radius * std::cos(a), 0.0f, straight + radius * std::sin(a)});
    }
    for (float z = straight; z > 0.0f; z -= 20.0f) points.push_back({2.0f * radius, 0.0f, z});
    for (int i = 1; i < 6; ++i) {
      const float a = math::kPi * static_cast<float>(i) / 6.0f;
      points.push_back({radius + radius * std::cos(a), 0.0f, -radius * std::sin(a)});
    }
    return points;
  }

  void buildRoute(const std::vector<Vec3>& points, float laps) {
    build();
    std::vector<Ref<Node>> route;
    for (size_t i = 0; i < points.size(); ++i) {
      const Vec3 next = points[(i + 1) % points.size()];
      SceneObject& gate = scene().createObject("WP" + std::to_string(i));
      gate.setTag(std::string(Constants::WayPointTag));
      gate.node().setPosition(points[i] + Vec3{0.0f, 1.5f, 0.0f});
      gate.node().lookAt(next + Vec3{0.0f, 1.5f, 0.0f});
      gate.addComponent<BoxCollider>(Vec3{14.0f, 4.0f, 1.0f}).setTrigger(true);
      route.push_back(gate.node());
    }
    record().BikePosManagerScript_PlayerREF->SetUpBaseValues(laps, 1, route);
    settle();
    pilot = &record().Player_Bike->addComponent<BikeAutopilot>();
    pilot->bike = bike();
    pilot->tracker = record().BikePosManagerScript_PlayerREF;
  }

  BikePosManager& tracker() { return *record().BikePosManagerScript_PlayerREF; }

  bool rideUntilLaps(float laps, float seconds) {
    return driver().runUntil([&] { return tracker().Current_Lap >= laps; }, seconds);
  }

  // A loop's lane beside the first straight: its run-up from 100 m to the loop's foot at 130 m,
  // 5 m right of the route. Rides up to 120 m, the loop needing `entry` game speed units at its
  // foot.
  void rideBesideALoopLane(float entry) {
    buildRoute(loop(200.0f, 30.0f), 1.0f);
    pilot->tuning.loopEntry = entry;
    SceneObject& lane = scene().createObject("LoopLane");
    lane.setTag(std::string(Constants::LoopLaneTag));
    lane.node().setPosition({5.0f, 0.0f, 115.0f});
    lane.addComponent<BoxCollider>(Vec3{6.0f, 12.0f, 30.0f}).setTrigger(true);
    ASSERT_TRUE(driver().runUntil([&] { return body().position().z > 120.0f; }, 30.0f));
  }

  BikeAutopilot* pilot = nullptr;
};

TEST_F(AutopilotTest, RidesTwoLapsOfALoopThroughEveryGate) {
  buildRoute(loop(120.0f, 30.0f), 2.0f);
  EXPECT_TRUE(rideUntilLaps(2.0f, 150.0f))
      << "lap " << tracker().Current_Lap << " next point " << tracker().CurrentWayPointIndex;
  EXPECT_FALSE(bike().crash);
}

TEST_F(AutopilotTest, GetsRoundTightHairpins) {
  buildRoute(loop(60.0f, 12.0f), 1.0f);
  EXPECT_TRUE(rideUntilLaps(1.0f, 120.0f))
      << "lap " << tracker().Current_Lap << " next point " << tracker().CurrentWayPointIndex;
}

TEST_F(AutopilotTest, StartingTheWrongWayRoundItTurnsBack) {
  buildRoute(loop(120.0f, 30.0f), 1.0f);
  body().setRotation(Quat::euler(0.0f, 180.0f, 0.0f));
  EXPECT_TRUE(rideUntilLaps(1.0f, 150.0f))
      << "lap " << tracker().Current_Lap << " next point " << tracker().CurrentWayPointIndex;
}

TEST_F(AutopilotTest, SteersAroundHurdlesOnTheLine) {
  buildRoute(loop(120.0f, 30.0f), 1.0f);
  for (float z : {40.0f, 95.0f}) {
    SceneObject& hurdle = scene().createObject("Hurdle");
    hurdle.setTag(std::string(Constants::HurdleTag));
    hurdle.node().setPosition({0.5f, 0.6f, z});
    hurdle.addComponent<BoxCollider>(Vec3{3.0f, 1.2f, 0.5f}).setTrigger(true);
  }
  EXPECT_TRUE(rideUntilLaps(1.0f, 150.0f));
  EXPECT_EQ(bike().hurdlehealth, 2) << "no hurdle was hit";
}

// The bike that can reach the foot at the loop's speed lines up on the lane and holds that
// speed there.
TEST_F(AutopilotTest, TakesALoopLaneWhenItCanReachTheLoopsSpeed) {
  rideBesideALoopLane(40.0f);
  EXPECT_NEAR(body().position().x, 5.0f, 1.5f) << "on the lane";
  EXPECT_LT(bike().speed, pilot->tuning.loopSpeed + 8.0f) << "held at the loop's speed";
  EXPECT_GT(bike().speed, 35.0f) << "fast enough to be carried round (above 35)";
}

// One that cannot (here: a loop needing more than any bike reaches) rides on along the route.
TEST_F(AutopilotTest, RidesPastALoopLaneItCannotReachFastEnough) {
  rideBesideALoopLane(400.0f);
  EXPECT_NEAR(body().position().x, 0.0f, 1.5f) << "on the route beside the lane";
}

// Distance on the ground from p to the line through the given points.// Distance on the ground from
// p to the line through the given points.
float offLine(const std::vector<Vec3>& line, const Vec3& p) {
  float nearest = 1e9f;
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec3 a{line[i - 1].x, 0.0f, line[i - 1].z}, b{line[i].x, 0.0f, line[i].z};
    const Vec3 ab = b - a, at{p.x, 0.0f, p.z};
    const float t = math::clamp01(dot(at - a, ab) / ab.sqrMagnitude());
    nearest = std::fmin(nearest, distance(a + ab * t, at));
  }
  return nearest;
}

// A lone right-angle bend between long straights (as on a stunt course) is braked for in time
// and taken without running wide: the bike stays near the line through the gates.
TEST_F(AutopilotTest, HoldsItsLineRoundALoneSharpBend) {
  const std::vector<Vec3> gates{
      {0.0f, 0.0f, 150.0f}, {150.0f, 0.0f, 150.0f}, {150.0f, 0.0f, 260.0f}};
  buildRoute(gates, 1.0f);
  // Both bends turn by a right angle; their gates stand across them.
  for (int i : {0, 1}) tracker().Waypoints[i]->setRotation(Quat::euler(0.0f, 45.0f, 0.0f));
  std::vector<Vec3> line{Vec3::zero()};
  line.insert(line.end(), gates.begin(), gates.end());
  float widest = 0.0f;
  const bool done = driver().runUntil(
      [&] {
        if (tracker().CurrentWayPointIndex < 2)
          widest = std::fmax(widest, offLine(line, body().position()));
        return tracker().CurrentWayPointIndex >= 2;
      },
      60.0f);
  EXPECT_TRUE(done) << "next point " << tracker().CurrentWayPointIndex;
  EXPECT_LT(widest, 6.0f);
}

// Hurdles beside and on the line of a long straight, ridden at speed: each is passed on the side
// nearer the middle of the road, none is touched.
TEST_F(AutopilotTest, SlalomsThroughHurdlesAtSpeed) {
  std::vector<Vec3> gates;
  for (float z = 40.0f; z <= 400.0f; z += 40.0f) gates.push_back({0.0f, 0.0f, z});
  buildRoute(gates, 1.0f);
  const float offsets[] = {-2.5f, 0.0f, 2.5f, -3.5f, 3.5f, 0.0f};
  for (size_t i = 0; i < std::size(offsets); ++i) {
    SceneObject& hurdle = scene().createObject("Hurdle");
    hurdle.setTag(std::string(Constants::HurdleTag));
    hurdle.node().setPosition({offsets[i], 0.6f, 90.0f + 50.0f * static_cast<float>(i)});
    hurdle.addComponent<BoxCollider>(Vec3{3.0f, 1.2f, 0.5f}).setTrigger(true);
  }
  EXPECT_TRUE(driver().runUntil([&] { return tracker().CurrentWayPointIndex >= 9; }, 60.0f));
  EXPECT_EQ(bike().hurdlehealth, 2) << "no hurdle was hit";
}

// A bike that came up short of a gap jump stands in the pit between the takeoff's lip and the
// landing: it rides up the landing's face and on along the course.
TEST_F(AutopilotTest, RidesOutOfTheClosedPitOfAGapJump) {
  Constants::Current_Mode = 4;
  buildRoute({{0.0f, 0.0f, 30.0f}, {0.0f, 0.0f, 60.0f}, {0.0f, 0.0f, 90.0f}}, 1.0f);
  StuntArenaData::Ramp gap;
  gap.kind = StuntArenaData::RampKind::Gap;
  gap.length = 8.0f;
  gap.width = 7.0f;
  gap.height = 2.8f;
  gap.gap = 7.0f;
  SceneObject& ramp = scene().createObject("Ramp");
  ramp.addComponent<MeshCollider>(StuntRamps::mesh(gap));
  ramp.node().setPosition({0.0f, 0.0f, 1.0f});  // the bike at the origin stands in its pit
  EXPECT_TRUE(driver().runUntil([&] { return tracker().CurrentWayPointIndex >= 1; }, 30.0f))
      << "stuck at " << body().position().z;
}

}  // namespace
}  // namespace dg::testing
