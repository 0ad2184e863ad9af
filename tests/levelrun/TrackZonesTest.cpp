/*
 * Drives the trigger zones and markers along a track: slow-down zones that change a computer
 * rider's top speed and ramp rate, a marker that sinks as the bike nears, and checkpoints that
 * hand over to the next one. The zone and checkpoint tests call the trigger handlers directly with
 * a collider, so no physics contact is needed. The marker test moves a bike and steps the engine
 * instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "LevelRunFixture.h"
#include "levelrun/CheckPointActivator.h"
#include "levelrun/CheckPointScript.h"
#include "levelrun/GameManager.h"
#include "levelrun/ObjectDeactivator_Script.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"
#include "pvp/AIMovementScript.h"
#include "riding/AiJumpSpeedSlowDown.h"
#include "riding/AiRiderPace.h"
#include "state/Constants.h"

namespace dg {
namespace {

using testing::testLevel;

class TrackZones : public testing::LevelRunFixture {};

// One track's expected speeds. The upper bounds are exclusive, so 15 to 22 means 15 up to 21.
struct SlowDownRow {
  int track;
  float enterMin, enterMax;  // whole numbers drawn in [min, max)
  float leaveMin, leaveMax;  // 0, 0: the speed is kept on leaving
};

class SlowDownZones : public TrackZones, public ::testing::WithParamInterface<SlowDownRow> {};

TEST_P(SlowDownZones, SlowRidersForTheJumpAndSpeedThemUpAfter) {
  const SlowDownRow row = GetParam();
  // The level's track number selects the zone's ranges; its single computer rider is
  // Ai_Bikes_OBJ[0].
  GameManager& gm = openLevel(2, 1, {testLevel(1, row.track, 1, 2, 1.0f)});
  AIMovementScript& rider = *gm.Ai_Bikes_OBJ[0].AIMovementScript_REF;
  Collider& riderBox = *rider.getComponent<Collider>();
  AiJumpSpeedSlowDown& zone = scene().createObject("SlowDown").addComponent<AiJumpSpeedSlowDown>();
  // The speeds are drawn at random, so the ride is repeated to sample the range rather than trust
  // one draw.
  for (int ride = 0; ride < 20; ++ride) {
    // 99 lies outside every range in the table, so a speed within bounds must have been set by the
    // zone on this ride.
    rider.Max_Bike_Speed = 99.0f;
    zone.onTriggerEnter(riderBox);
    EXPECT_EQ(zone.aiMovementScript.get(), &rider);
    EXPECT_GE(rider.Max_Bike_Speed, row.enterMin);
    EXPECT_LT(rider.Max_Bike_Speed, row.enterMax);
    EXPECT_FLOAT_EQ(rider.Speed_Multiplayer, 1.5f);
    const float inZone = rider.Max_Bike_Speed;
    zone.onTriggerExit(riderBox);
    // A leaveMax of 0 marks a track whose zone draws no new speed on exit, so the entry speed must
    // remain.
    if (row.leaveMax == 0.0f) {
      EXPECT_FLOAT_EQ(rider.Max_Bike_Speed, inZone);
    } else {
      EXPECT_GE(rider.Max_Bike_Speed, row.leaveMin);
      EXPECT_LT(rider.Max_Bike_Speed, row.leaveMax);
    }
    EXPECT_FLOAT_EQ(rider.Speed_Multiplayer, 2.0f);
    // The zone lets go of the rider on exit, so the next entry has to find its rider afresh.
    EXPECT_FALSE(zone.aiMovementScript);
  }
}

// On track 3 the two ranges overlap at 17, so a rider may leave no faster than it entered; the
// test therefore checks each range and not that the speed rises.
INSTANTIATE_TEST_SUITE_P(Tracks, SlowDownZones,
                         ::testing::Values(SlowDownRow{1, 15, 22, 0, 0},
                                           SlowDownRow{2, 12, 17, 22, 27},
                                           SlowDownRow{3, 12, 18, 17, 24}),
                         [](const auto& info) {
                           // Test name suffixes must be unique and made of letters, digits or
                           // underscores; the track number gives Track1, Track2 and Track3.
                           return "Track" + std::to_string(info.param.track);
                         });

// A ride without a level of its own (the free ride, or no run controller at all) is on no
// track: a rider passing the zone keeps its speed and only its ramp rate changes.
TEST_F(TrackZones, ASlowDownZoneOutsideALevelLeavesTheRiderSpeed) {
  SceneObject& riderObject = scene().createObject("Rider");
  // The rider is built by hand here, so it needs the computer riders' tag that openLevel's riders
  // would otherwise bring.
  riderObject.setTag(std::string(Constants::AITag));
  AiRiderPace& rider = riderObject.addComponent<AiRiderPace>();
  Collider& riderBox = riderObject.addComponent<BoxCollider>(Vec3(1, 1, 2));
  AiJumpSpeedSlowDown& zone = scene().createObject("SlowDown").addComponent<AiJumpSpeedSlowDown>();
  // 30 is above every track's range, so any draw would show as a change.
  rider.Max_Bike_Speed = 30.0f;
  zone.onTriggerEnter(riderBox);
  EXPECT_FLOAT_EQ(rider.Max_Bike_Speed, 30.0f);
  EXPECT_FLOAT_EQ(rider.Speed_Multiplayer, 1.5f);
  zone.onTriggerExit(riderBox);
  EXPECT_FLOAT_EQ(rider.Max_Bike_Speed, 30.0f);
  EXPECT_FLOAT_EQ(rider.Speed_Multiplayer, 2.0f);
}

TEST_F(TrackZones, ADistanceMarkerSinksWithDistanceAndShowsYards) {
  openLevel(2, 1, {testLevel(1, 1, 1, 2, 1.0f)});
  SceneObject& bike = scene().createObject("Bike");
  bike.node().setPosition({0, 0, 45});
  // The target is static, shared by all markers, and must be set before the step that measures the
  // distance.
  CheckPointScript::target = bike.node();
  SceneObject& next = scene().createObject("NextMarker");
  next.setActive(false);
  SceneObject& checkpoint = scene().createObject("Checkpoint");
  SceneObject& marker = scene().createObject("Marker", &checkpoint.node());
  // The checkpoint sits at the origin, so the marker's local height of 2 is also its world height.
  marker.node().setLocalPosition({0, 2, 0});
  CheckPointScript& script = marker.addComponent<CheckPointScript>();
  script.nextwaypoint = next;
  script.DistanceDisplayer = &scene().createObject("Yards").addComponent<Text>();
  step();
  EXPECT_NEAR(marker.node().position().y, 1.0f, 1e-4f) << "2 x 45 / 90 on track 1";
  EXPECT_EQ(script.DistanceDisplayer->text, "45 YARDS");
  // Half a unit away counts as reached, so this step hides the marker instead of only lowering it.
  bike.node().setPosition({0, 0, 0.5f});
  step();
  EXPECT_FALSE(marker.activeSelf()) << "reached: the marker goes";
  EXPECT_TRUE(next.activeSelf());
  // The full height is restored on reaching, so the marker does not stay sunk if it is shown
  // again.
  EXPECT_FLOAT_EQ(marker.node().localPosition().y, 2.0f);
}

TEST_F(TrackZones, CheckpointsShowTheNextOneWhenRiddenThrough) {
  openLevel(2, 1, {testLevel(1, 1, 1, 2, 1.0f)});
  SceneObject& second = scene().createObject("CP2");
  second.setActive(false);
  SceneObject& first = scene().createObject("CP1");
  first.addComponent<CheckPointActivator>().nextwaypoint = second;
  // The player's own bike collider is used, taken from the opened level.
  Collider& bike = *manager->Player_Bikes_OBJ[0].Player_Bike->getComponent<Collider>();
  first.getComponent<CheckPointActivator>()->onTriggerEnter(bike);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
}

}  // namespace
}  // namespace dg
