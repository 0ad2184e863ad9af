/*
 * Checks how a computer rider follows its route, ramps its speed, leans and reacts to jump zones.
 * SetUp lays out flat ground, a closed loop of points and one bike; each test then calls go to set
 * the laps and top speed and enable the rider, and steps frames while reading the rider's fields
 * and its navigation agent. Zone callbacks are called directly, so those tests don't depend on the
 * bike reaching a collider.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/bike/AIBikeBuilder.h"
#include "content/data/BikeCatalog.h"
#include "content/level/AiRider.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "pvp/AIMovementScript.h"
#include "state/Constants.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

// One rider on flat ground with a square route of N points, 60 m a side.
class AIRider : public testing::GameFixture {
 protected:
  static constexpr int kPoints = 8;

  void SetUp() override {
    Scene::ConstructionScope building(scene());
    SceneObject& ground = scene().createObject("Ground");
    auto mesh = std::make_shared<Mesh>();
    // A square of 200 m at height 0, made of two triangles, which leaves plenty of ground around
    // route points that lie at most 30 m out on each axis.
    mesh->positions = {{-100, 0, -100}, {100, 0, -100}, {-100, 0, 100}, {100, 0, 100}};
    mesh->indices = {0, 2, 1, 1, 2, 3};
    ground.addComponent<NavMeshSource>(mesh);
    BikeCatalog catalog;
    catalog.aiBikes.push_back({"Tester", Color::red(), Color::white(), 7});
    catalog.tyres.push_back({"Knobbly", Color::black(), Color::white()});
    const BuiltAIBike built = AIBikeBuilder::build(scene(), nullptr, catalog, 0);
    rider = &equipAiRider(built);
    SceneObject& bike = *built.root;
    const float s = 30.0f;
    // Side midpoints and corners take turns, so neighbouring points are 30 m apart and the last
    // leads back to the first.
    const Vec3 corners[kPoints] = {{s, 0, 0},  {s, 0, s},   {0, 0, s},  {-s, 0, s},
                                   {-s, 0, 0}, {-s, 0, -s}, {0, 0, -s}, {s, 0, -s}};
    for (int i = 0; i < kPoints; ++i) {
      route.emplace_back(scene().createObject("WP" + std::to_string(i)).node());
      route.back()->setPosition(corners[i]);
    }
    // 20 m short of point 0 on the same side of the square, so the ride begins with a straight run
    // to it.
    bike.node().setPosition({s, 0, -20});
    bike.setActive(true);
  }

  // The top speed is written after SetUpBaseValues and before the rider is enabled, so the test's
  // value is in place when the rider starts.
  void go(float laps, float topSpeed = 20.0f) {
    rider->SetUpBaseValues(2, laps, route, {});
    rider->Max_Bike_Speed = topSpeed;
    rider->setEnabled(true);
  }

  AIMovementScript* rider = nullptr;
  std::vector<Ref<Node>> route;
};

// The rider heads for points 0..N-1, counts the lap, rides 1..N-1 again (point 0 is not
// visited twice) and rests at the last point.
TEST_F(AIRider, OneLapVisitsEveryPointThenRidesOnToTheLastAndRests) {
  go(1.0f);
  std::vector<int> targets{rider->WP_Index};
  std::vector<float> lapsAtTarget{rider->Current_Laps};
  // 6000 frames are two minutes at 50 frames a second. The ride is about 470 m (20 to point 0,
  // then 240 for the lap and 210 to the last point), some 24 s at 20 m/s, so there is ample time
  // to come to rest.
  for (int frame = 0; frame < 50 * 120; ++frame) {
    step();
    if (rider->WP_Index != targets.back()) {
      targets.push_back(rider->WP_Index);
      lapsAtTarget.push_back(rider->Current_Laps);
    }
  }
  const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(targets, expected);
  // Entry 7 is the last point of the first round, with the lap not yet counted; entry 8 is the
  // return to point 0, where the count becomes 1.
  EXPECT_FLOAT_EQ(lapsAtTarget[7], 0.0f);
  EXPECT_FLOAT_EQ(lapsAtTarget[8], 1.0f);
  EXPECT_FLOAT_EQ(rider->Current_Laps, 1.0f);
  // An aim offset of up to 3 m on each axis can put the goal about 4.2 m from the point, so 6 m
  // leaves some room for stopping.
  EXPECT_LT(distance(rider->node().position(), route[7]->position()), 6.0f);
}

TEST_F(AIRider, EachNextPointIsAimedAtWithAWholeOffsetFromMinus3To2) {
  go(3.0f);
  int last = 0;
  int seen = 0;
  for (int frame = 0; frame < 50 * 60; ++frame) {
    step();
    if (rider->WP_Index == last) continue;
    last = rider->WP_Index;
    // Point 0 is left out, so the offsets are checked for points 1 to 7.
    if (last == 0) continue;
    const Vec3 offset =
        rider->NVAgent->destination() - route[static_cast<size_t>(last)]->position();
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
    for (float d : {offset.x, offset.z}) {
      EXPECT_EQ(d, std::round(d));
      EXPECT_GE(d, -3.0f);
      EXPECT_LE(d, 2.0f);
    }
    ++seen;
  }
  // A round gives seven samples, so more than eight means the rider was also checked on its second
  // round.
  EXPECT_GT(seen, 8);
}

TEST_F(AIRider, AtTheTopSpeedTheRampStepsAcrossItEveryFrame) {
  go(3.0f, 20.0f);
  runFor(15.0f);
  // The speed changes by this much in a frame at 50 frames a second, so it can be off the top
  // speed by no more than one such step.
  const float stepSize = rider->Speed_Multiplayer / 50.0f;
  std::vector<bool> above;
  for (int frame = 0; frame < 6; ++frame) {
    step();
    EXPECT_NEAR(rider->Bike_Speed, 20.0f, stepSize + 1e-4f);
    EXPECT_FLOAT_EQ(rider->NVAgent->speed(), rider->Bike_Speed);
    above.push_back(rider->Bike_Speed > 20.0f);
  }
  // Being above the limit has to alternate from frame to frame: over, not over, over again.
  for (size_t i = 1; i < above.size(); ++i) EXPECT_NE(above[i], above[i - 1]);
}

TEST_F(AIRider, AJumpZoneSetsTheAgentSpeedUntilLeftOrThreeSecondsPass) {
  go(1.0f);
  SceneObject& zone = scene().createObject("Jump");
  zone.setTag(std::string(Constants::AIJumpTag));
  Collider& jump = zone.addComponent<BoxCollider>();
  rider->onTriggerEnter(jump);
  EXPECT_TRUE(rider->Injump);
  EXPECT_FLOAT_EQ(rider->NVAgent->speed(), 15.0f);
  rider->onTriggerStay(jump);
  runFor(3.1f);
  EXPECT_FALSE(rider->Injump) << "jumpreset ends the jump after 3 s";
  rider->onTriggerStay(jump);
  EXPECT_TRUE(rider->Injump) << "staying in the zone starts it again";
  rider->onTriggerExit(jump);
  EXPECT_FALSE(rider->Injump);
  EXPECT_FLOAT_EQ(rider->NVAgent->speed(), 10.0f);
}

// A lean to the right (negative roll) eases to its target and back to upright; the roll is
// read as a signed angle, so it never unwinds through a full turn from 359 degrees.
TEST_F(AIRider, ALeanToTheRightEasesToItsTargetAndBack) {
  go(1.0f);
  // Stops the agent so that the bike isn't also being steered along its route while the roll is
  // measured.
  rider->NVAgent->setStopped(true);
  step();
  // Starts a lean by hand, with the current time as its beginning, instead of waiting for a bend
  // to cause one.
  rider->Tilting_Bool = true;
  rider->Tilt_Assigned = -25.0f;
  rider->Tilt_Time = engine().time().timeSinceLevelLoad();
  rider->Tilt_Time_Count = 0.0f;
  float deepest = 0.0f;
  for (int frame = 0; frame < 50; ++frame) {
    step();
    // A roll of -25 degrees can be read back as 335; the shortest turn from 0 makes it -25 again,
    // so the bounds below can be simple comparisons.
    const float roll = AIMovementScript::CalcShortestRot(0.0f, rider->node().localEulerAngles().z);
    EXPECT_LE(roll, 0.0f);
    EXPECT_GE(roll, -25.0f - 1e-3f);
    deepest = std::min(deepest, roll);
  }
  // Without this, a bike that stayed upright would pass the bounds checked in the loop.
  EXPECT_LT(deepest, -10.0f);
  runFor(1.5f);
  EXPECT_FALSE(rider->Tilting_Bool);
  EXPECT_NEAR(AIMovementScript::CalcShortestRot(0.0f, rider->node().localEulerAngles().z), 0.0f,
              1e-3f);
}

TEST_F(AIRider, OtherZonesAreIgnored) {
  go(1.0f);
  // This collider's object isn't given the jump tag, and the tag is what sets it apart from the
  // zone in the jump test.
  Collider& wall = scene().createObject("Wall").addComponent<BoxCollider>();
  rider->onTriggerEnter(wall);
  EXPECT_FALSE(rider->Injump);
}

}  // namespace
}  // namespace dg
