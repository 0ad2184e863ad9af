#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RidingFixture.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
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

}  // namespace
}  // namespace dg::testing
