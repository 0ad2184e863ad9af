/*
 * Runs live standings in a small hand-built scene and checks what they show and keep: place, lap
 * and clock labels, the wrong-way image, the time and place frozen at the finish, and where a
 * reset puts the bike. The fixture builds the HUD, route, player and riders. A test then writes
 * progress straight into the bike's and riders' fields, runs frames so the standings read it, and
 * looks at the labels. The mode is a shared constant that the fixture sets to 2, so the stunt test
 * has to change it before it sets up its race.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelrun/StartFinishScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "pvp/AIMovementScript.h"
#include "pvp/PositionManager.h"
#include "riding/BikePosManager.h"
#include "state/Constants.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

// Standings with a player's bike, two computer riders (their drivers stay disabled, so they
// only report progress) and a route of five points along z.
class Standings : public testing::GameFixture {
 protected:
  void SetUp() override {
    Constants::Current_Mode = 2;
    Scene::ConstructionScope building(scene());
    SceneObject& hud = scene().createObject("Standings");
    standings = &hud.addComponent<PositionManager>();
    standings->PositionDisplayer_Text = label("Position");
    standings->LapDispalyer_Text = label("Lap");
    standings->TimeDisplayer_Text = label("Time");
    standings->WrongDirection_IMGOBJ = scene().createObject("WrongWay");
    // The points lie at z 0, 20, 40, 60 and 80 and turn 10 degrees more each time, so the reset
    // tests can tell from position and heading which point was used.
    for (int i = 0; i < 5; ++i) {
      SceneObject& point = scene().createObject("WP" + std::to_string(i));
      point.node().setPosition({0, 0, 20.0f * static_cast<float>(i)});
      point.node().setEulerAngles({0, 10.0f * static_cast<float>(i), 0});
      standings->Waypoints.emplace_back(point.node());
    }
    SceneObject& bike = scene().createObject("PlayerBike");
    // Nothing in this scene holds the bike up; falling would change its distance to the next point
    // while frames run.
    bike.addComponent<Rigidbody>().setUseGravity(false);
    player = &bike.addComponent<BikePosManager>();
    standings->BikePosManager_PlayerREFs = player;
    for (int k = 0; k < 2; ++k) {
      SceneObject& rider = scene().createObject("AI" + std::to_string(k));
      AIMovementScript& driver = rider.addComponent<AIMovementScript>();
      driver.setEnabled(false);
      riders.push_back(&driver);
      standings->AIMovementScripts_REF.emplace_back(driver);
    }
  }
  Ref<Text> label(const std::string& name) {
    return scene().createObject(name).addComponent<Text>();
  }
  // Writes the three things the ranking compares, in their order of weight: laps, next point,
  // distance to that point. A rider heading for point 2 from z 20 has 20 m to go, since that point
  // is at z 40.
  void place(AIMovementScript& rider, float laps, int index, float z) {
    rider.Current_Laps = laps;
    rider.WP_Index = index;
    rider.node().setPosition({0, 0, z});
  }

  PositionManager* standings = nullptr;
  BikePosManager* player = nullptr;
  std::vector<AIMovementScript*> riders;
};

TEST_F(Standings, ShowPlaceLapClockAndTheWrongWayWarningWhileTheRaceRuns) {
  // Two laps and three racers: these are the figures after the slash in "1/2" and "2/3".
  standings->SetUPBasicVarients_Func(2.0f, 3);
  player->Current_Lap = 1.0f;
  player->CurrentWayPointIndex = 2;
  player->node().setPosition({0, 0, 30});
  place(*riders[0], 1.0f, 3, 50);  // ahead on points
  place(*riders[1], 1.0f, 2, 20);  // same point, further away
  player->WrongDirection = true;
  runFor(1.0f);
  EXPECT_EQ(player->Current_Pos, 2);
  EXPECT_EQ(standings->PositionDisplayer_Text->text, "2/3");
  EXPECT_EQ(standings->LapDispalyer_Text->text, "1/2");
  EXPECT_EQ(standings->TimeDisplayer_Text->text, "00:01:00");
  EXPECT_TRUE(standings->WrongDirection_IMGOBJ->activeSelf());
  player->WrongDirection = false;
  step();
  EXPECT_FALSE(standings->WrongDirection_IMGOBJ->activeSelf());

  // Later changes still reach labels written many frames before.
  player->CurrentWayPointIndex = 4;
  // A lap more than both riders decides the place before points or distance are looked at.
  player->Current_Lap = 2.0f;
  step();
  EXPECT_EQ(standings->PositionDisplayer_Text->text, "1/3");
  EXPECT_EQ(standings->LapDispalyer_Text->text, "2/2");
}

TEST_F(Standings, TheFinishFreezesTimeAndPlace) {
  step();  // first frame: the standings listen for the finish
  standings->SetUPBasicVarients_Func(1.0f, 3);
  place(*riders[0], 1.0f, 0, 0);
  place(*riders[1], 0.0f, 4, 80);
  // Rider 0 is a lap ahead, and rider 1 is on the player's lap but heading for a later point,
  // which leaves the player third of three.
  player->Current_Lap = 0.0f;
  runFor(2.0f);
  StartFinishScript::GameComplete_Event.invoke();
  // The event belongs to the class and not to this scene, so listeners left in it would outlast
  // the test.
  StartFinishScript::GameComplete_Event.clear();
  const float frozen = standings->FinalTime;
  EXPECT_NEAR(frozen, 2.0f, 0.03f);
  EXPECT_EQ(standings->FinalPosition, 3);
  EXPECT_FALSE(standings->GameGo_Bool);
  runFor(1.0f);
  EXPECT_FLOAT_EQ(standings->FinalTime, frozen);
  EXPECT_NEAR(standings->GameTime, frozen, 1e-6f) << "the clock stopped";
}

TEST_F(Standings, AStuntRideRunsOnlyTheClockAndAlwaysPlacesFirst) {
  Constants::Current_Mode = 4;
  player->Current_Pos = 1;
  standings->SetUPBasicVarients_Func(1.0f, 1);
  runFor(0.5f);
  EXPECT_EQ(standings->PositionDisplayer_Text->text, "1/1") << "written once";
  EXPECT_EQ(standings->TimeDisplayer_Text->text, "00:00:30");
  // A marker text: if a later frame wrote the place again, it would be gone.
  standings->PositionDisplayer_Text->text = "kept";
  step();
  EXPECT_EQ(standings->PositionDisplayer_Text->text, "kept");
  // A place other than 1, so the final 1 can't simply be copied from the tracker.
  player->Current_Pos = 4;
  standings->GameComplete_Func();
  EXPECT_EQ(standings->FinalPosition, 1);
}

// For a bike heading for nextPoint: the point it must return to and the world offset from there.
// With 3, it returns to point 2 at z 40 and ends at (0, 4, 42), turned 20 degrees.
struct ResetCase {
  int nextPoint;
  int expectedPoint;
  Vec3 lift;
};

// Standings is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ResetToRoute : public Standings, public ::testing::WithParamInterface<ResetCase> {};

// Before the first point the bike goes 5 m above point 0; later, 4 m above and 2 m along
// world z from the point it last passed, turned as that point is, and stopped.
TEST_P(ResetToRoute, PutsTheBikeBackAboveThePointItLastPassed) {
  const ResetCase c = GetParam();
  step();
  Rigidbody& body = *player->getComponent<Rigidbody>();
  // Moving before the reset, so that the zero speed checked at the end is the reset's work.
  body.setVelocity({5, 0, 5});
  player->CurrentWayPointIndex = c.nextPoint;
  standings->resetBike_Func();
  const Node& point = *standings->Waypoints[static_cast<size_t>(c.expectedPoint)];
  EXPECT_NEAR(distance(player->node().position(), point.position() + c.lift), 0.0f, 1e-4f);
  EXPECT_NEAR(player->node().eulerAngles().y, point.eulerAngles().y, 1e-3f);
  EXPECT_FLOAT_EQ(body.velocity().magnitude(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResetToRoute,
                         ::testing::Values(ResetCase{0, 0, {0, 5, 0}}, ResetCase{3, 2, {0, 4, 2}},
                                           ResetCase{1, 0, {0, 4, 2}}),
                         [](const auto& info) {
                           // gtest needs a unique name for each case, so no two cases may share a
                           // nextPoint.
                           return "NextPoint" + std::to_string(info.param.nextPoint);
                         });

// The starts lie 100 m apart, so x 350 separates the fourth, at 300, from the fifth, at 400. The
// pick varies between calls, hence the 40 rounds: an even draw over all six would miss the last
// two that often with a chance below one in ten million.
TEST_F(Standings, WithoutARouteTheBikeGoesToOneOfTheFirstFourFreeRideStarts) {
  standings->Waypoints.clear();
  for (int i = 0; i < 6; ++i) {
    SceneObject& start = scene().createObject("FreeStart" + std::to_string(i));
    start.node().setPosition({100.0f * static_cast<float>(i), 0, 0});
    standings->FreemodeStartpos.emplace_back(start.node());
  }
  step();
  for (int round = 0; round < 40; ++round) {
    standings->resetBike_Func();
    EXPECT_LT(player->node().position().x, 350.0f);
  }
}

}  // namespace
}  // namespace dg
