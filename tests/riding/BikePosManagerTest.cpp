/*
 * Follows a player's progress along a route and checks how points turn into laps, when a ride may
 * be completed and when it counts as going the wrong way. Trigger contacts are reported to
 * BikePosManager by calling its handler directly, so order and repeats are under full control and
 * nothing has to drive. Completion and direction are read after about a second of running, not
 * straight after a contact. The ride mode is global state and has to be set before the route is
 * built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "riding/BikePosManager.h"
#include "state/Constants.h"
#include "support/GameFixture.h"

namespace dg::testing {
namespace {

// A player object with a route of six points in a line along +Z, and trigger volumes named
// like the points.
class BikePosManagerTest : public GameFixture {
 protected:
  // Points stand at z 10, 20 and so on. The route must be complete before SetUpBaseValues receives
  // it together with the lap count.
  void build(float laps, int points = 6) {
    SceneObject& player = scene().createObject("Player Bike");
    player.setTag(std::string(Constants::PlayerTag));
    tracker = &player.addComponent<BikePosManager>();
    tracker->Player_Transform = player.node();
    std::vector<Ref<Node>> route;
    for (int i = 0; i < points; ++i) {
      SceneObject& point = scene().createObject("WP" + std::to_string(i));
      point.node().setPosition({0.0f, 0.0f, 10.0f * static_cast<float>(i + 1)});
      route.push_back(point.node());
      SceneObject& gate = scene().createObject("WP" + std::to_string(i));
      gate.setTag(std::string(Constants::WayPointTag));
      // The gates lie 50 below the player, out of reach, so the contacts come from pass() alone.
      gate.node().setPosition({0.0f, -50.0f, 0.0f});
      gate.addComponent<BoxCollider>().setTrigger(true);
      gates.push_back(gate.getComponent<Collider>());
    }
    tracker->SetUpBaseValues(laps, 1, route);
  }
  void pass(int point) { tracker->onTriggerEnter(*gates[static_cast<size_t>(point)]); }
  void passAll() {
    for (int i = 0; i < static_cast<int>(gates.size()); ++i) pass(i);
  }

  BikePosManager* tracker = nullptr;
  std::vector<Collider*> gates;
};

// CurrentWayPointIndex is the point expected next. Point 1 is ignored while 0 is due, the second
// contact with 0 changes nothing, and 2 is ignored while 1 is due.
TEST_F(BikePosManagerTest, PointsCountOnlyInOrder) {
  build(2.0f);
  pass(1);
  EXPECT_EQ(tracker->CurrentWayPointIndex, 0);
  pass(0);
  pass(0);
  EXPECT_EQ(tracker->CurrentWayPointIndex, 1);
  pass(2);
  EXPECT_EQ(tracker->CurrentWayPointIndex, 1);
  pass(1);
  EXPECT_EQ(tracker->CurrentWayPointIndex, 2);
}

TEST_F(BikePosManagerTest, TheLastPointStartsTheNextLapExceptInStuntRides) {
  build(2.0f);
  passAll();
  EXPECT_EQ(tracker->Current_Lap, 1.0f);
  EXPECT_EQ(tracker->CurrentWayPointIndex, 0);
  // Two more rounds are driven although one lap is left. The lap count stays at 2 and the index
  // rests at 6, the number of points, in place of returning to 0.
  passAll();
  passAll();
  EXPECT_EQ(tracker->Current_Lap, 2.0f) << "laps stop at the level's count";
  EXPECT_EQ(tracker->CurrentWayPointIndex, 6);
}

TEST_F(BikePosManagerTest, StuntCheckpointsNeverAdvanceTheLap) {
  // In mode 4 the last point leaves the lap at 0 and the index at 6, where other rides would start
  // the next lap.
  Constants::Current_Mode = 4;
  build(1.0f);
  passAll();
  EXPECT_EQ(tracker->Current_Lap, 0.0f);
  EXPECT_EQ(tracker->CurrentWayPointIndex, 6);
}

TEST_F(BikePosManagerTest, CompletesOnTheLastLapPastAllButTheLastFourPoints) {
  build(2.0f, 8);
  step();
  passAll();  // lap 1 of 2 done: the last lap begins
  // Points 0 to 3 bring the index to 4, which is not greater than 8 - 4. Point 4 makes it 5, and
  // that is enough on the last lap.
  for (int i = 0; i < 4; ++i) pass(i);
  runFor(1.1f);
  EXPECT_FALSE(tracker->CanComplete) << "index 4 is not past 8 - 4";
  pass(4);
  runFor(1.0f);
  EXPECT_TRUE(tracker->CanComplete);
}

TEST_F(BikePosManagerTest, AHalfLapLevelCanCompleteAtOnce) {
  // With half a lap to ride, completion is allowed before a single point has been passed.
  build(0.5f);
  step();
  runFor(1.1f);
  EXPECT_TRUE(tracker->CanComplete);
}

TEST_F(BikePosManagerTest, FacingAwayFromTheRouteIsTheWrongDirection) {
  build(1.0f);
  step();
  runFor(1.1f);
  EXPECT_FALSE(tracker->WrongDirection);
  // The route runs along +Z and the player starts out facing it; half a turn points it straight
  // away from the first point.
  tracker->node().setEulerAngles({0.0f, 180.0f, 0.0f});
  runFor(1.0f);
  EXPECT_TRUE(tracker->WrongDirection);
}

TEST_F(BikePosManagerTest, OnlyThePlayerCountsRoutePoints) {
  build(1.0f);
  // The tag is changed after the build, so everything but the tag is the same as for a player
  // whose contact would count.
  tracker->object().setTag("AI");
  pass(0);
  EXPECT_EQ(tracker->CurrentWayPointIndex, 0);
}

}  // namespace
}  // namespace dg::testing
