/*
 * Checks how the running controller of a scene is looked up, and what the level run, the pvp race
 * and the free ride each answer through the shared interface. Each test builds its controllers
 * with create(), then compares the results with the fields of that very object, mostly by address,
 * so a copy would fail. The chosen bike, level and mode travel through the process-wide Constants,
 * which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "freeride/FreeModeHandler.h"
#include "levelrun/GameManager.h"
#include "levelrun/LevelManager_Script.h"
#include "platform/core/Scene.h"
#include "pvp/AIMultiplayerHandler.h"
#include "pvp/MultiplayerLevelManager.h"
#include "state/Constants.h"
#include "state/RunController.h"
#include "support/GameFixture.h"

namespace dg {
namespace {

// The names of the run controller singletons that are set, in a fixed order.
std::string setSingletons() {
  // Each name ends in a space, which expected strings must keep. Comparing the whole string also
  // shows that no other singleton is set, which a check of one pointer would not.
  std::string set;
  if (GameManager::Instance) set += "GameManager ";
  if (AIMultiplayerHandler::Instance) set += "AIMultiplayerHandler ";
  if (FreeModeHandler::Instance) set += "FreeModeHandler ";
  return set;
}

class RunControllerTest : public testing::GameFixture {
 protected:
  // A controller as its scene creates it, with two bike records and one ray-cast probe.
  template <class T>
  T& create() {
    SceneObject& object = scene().createObject("RunController");
    // The object stays inactive while it is filled and is activated last, so whatever the
    // controller does on activation finds its bike records, probe and manual flag in place.
    object.setActive(false);
    T& controller = object.addComponent<T>();
    // Two records make 0 and 1 the valid values of Constants::Current_Bike.
    controller.Player_Bikes_OBJ.resize(2);
    controller.Player_Bikes_OBJ[0].PlayerBike_Name = "first bike";
    controller.Player_Bikes_OBJ[1].PlayerBike_Name = "second bike";
    // Decided at compile time for each T, so a controller type without this member still compiles
    // and goes without a probe.
    if constexpr (requires { controller.BikeRaycast; }) {
      controller.BikeRaycast.push_back(scene().createObject("Probe"));
    }
    if constexpr (requires { controller.SetManual; }) controller.SetManual = true;
    object.setActive(true);
    return controller;
  }
};

TEST_F(RunControllerTest, TheLookupFindsTheLastControllerCreatedAndOnlyItsSingletonIsSet) {
  EXPECT_EQ(RunController::ofScene(), nullptr);
  GameManager& levelRun = create<GameManager>();
  EXPECT_EQ(RunController::ofScene(), &levelRun);
  EXPECT_EQ(GameManager::Instance.get(), &levelRun);
  EXPECT_EQ(setSingletons(), "GameManager ");

  AIMultiplayerHandler& race = create<AIMultiplayerHandler>();
  EXPECT_EQ(RunController::ofScene(), &race);
  EXPECT_EQ(AIMultiplayerHandler::Instance.get(), &race);
  // The earlier controller's object still stands in the scene, yet its singleton is unset as soon
  // as the next one is created.
  EXPECT_EQ(setSingletons(), "AIMultiplayerHandler ");

  FreeModeHandler& freeRide = create<FreeModeHandler>();
  EXPECT_EQ(RunController::ofScene(), &freeRide);
  EXPECT_EQ(FreeModeHandler::Instance.get(), &freeRide);
  EXPECT_EQ(setSingletons(), "FreeModeHandler ");

  // Clearing another controller's singleton leaves the published one in place.
  GameManager::Instance = nullptr;
  EXPECT_EQ(RunController::ofScene(), &freeRide);
  // The lookup does not fall back to an earlier controller, although all three objects are still
  // in the scene.
  FreeModeHandler::Instance = nullptr;
  EXPECT_EQ(RunController::ofScene(), nullptr);
  EXPECT_EQ(setSingletons(), "");
}

TEST_F(RunControllerTest, ADestroyedControllerIsNoLongerFound) {
  GameManager& levelRun = create<GameManager>();
  levelRun.object().destroy();
  // The checks wait for one frame, so they see the state after the destruction has been dealt
  // with.
  step();
  EXPECT_EQ(RunController::ofScene(), nullptr);
  EXPECT_FALSE(GameManager::Instance);
  EXPECT_THROW(RunController::ofSceneOrThrow(), std::runtime_error);
  // Going through the emptied reference throws instead of following a null pointer.
  EXPECT_THROW(GameManager::Instance->StopGame(), MissingReference);
}

TEST_F(RunControllerTest, TheLevelRunTellsItsBikesRigProbesLevelAndStuntFinish) {
  GameManager& levelRun = create<GameManager>();
  LevelManager_Script& levels = scene().createObject("Levels").addComponent<LevelManager_Script>();
  // 7 and 3 both differ from the Current_Level of 2 below, so the check proves that rideLevel()
  // reads the level manager and not the constant.
  levels.CurrentLevel_OBJ.Level_Value = 7;
  levels.CurrentLevel_OBJ.TrackNo = 3;
  levelRun.LevelManager = levels;
  levelRun.StuntFinishPoints = {scene().createObject("Finish 1"), scene().createObject("Finish 2")};
  // Bikes count from 0 and levels from 1: bike 1 is the second record, and level 2 takes
  // StuntFinishPoints[1].
  Constants::Current_Bike = 1;
  Constants::Current_Level = 2;

  EXPECT_EQ(RunController::riddenBikeOfScene()->PlayerBike_Name, "second bike");
  EXPECT_EQ(&RunController::ofSceneOrThrow().cameraRig(), &levelRun.Camera_SwitcherScript);
  EXPECT_EQ(&RunController::ofSceneOrThrow().rayCastProbes(), &levelRun.BikeRaycast);
  const std::optional<RideLevel> level = RunController::ofSceneOrThrow().rideLevel();
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->Level_Value, 7);
  EXPECT_EQ(level->TrackNo, 3);

  // The finish points are filled already, so the empty answer comes from the mode alone.
  Constants::Current_Mode = ModeNumber::Race;
  EXPECT_FALSE(levelRun.finishTarget()) << "a race route runs through its finish gate";
  Constants::Current_Mode = ModeNumber::Stunt;
  EXPECT_EQ(levelRun.finishTarget().get(), &levelRun.StuntFinishPoints[1]->node());
}

TEST_F(RunControllerTest, ThePvpRaceTellsItsBikesRigProbesAndLevelWithoutATrack) {
  AIMultiplayerHandler& race = create<AIMultiplayerHandler>();
  MultiplayerLevelManager& levels =
      scene().createObject("Levels").addComponent<MultiplayerLevelManager>();
  // TrackNo is left out on purpose here: rideLevel() has to report 0 for it.
  levels.CurrentLevel_OBJ.Level_Value = 4;
  race.LevelManager = levels;
  Constants::Current_Bike = 0;

  EXPECT_EQ(RunController::riddenBikeOfScene()->PlayerBike_Name, "first bike");
  EXPECT_EQ(&RunController::ofSceneOrThrow().cameraRig(), &race.Camera_SwitcherScript);
  EXPECT_EQ(&RunController::ofSceneOrThrow().rayCastProbes(), &race.BikeRaycast);
  const std::optional<RideLevel> level = RunController::ofSceneOrThrow().rideLevel();
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->Level_Value, 4);
  EXPECT_EQ(level->TrackNo, 0);
  EXPECT_FALSE(race.finishTarget());
}

// A free ride's "finish" is the pickup to ride to next.
TEST_F(RunControllerTest, TheFreeRideTellsItsBikesRigProbesAndNextPickupAndHasNoLevel) {
  FreeModeHandler& freeRide = create<FreeModeHandler>();
  freeRide.NextPickupTarget = scene().createObject("NextPickup").node();
  Constants::Current_Bike = 1;

  EXPECT_EQ(RunController::riddenBikeOfScene()->PlayerBike_Name, "second bike");
  EXPECT_EQ(&RunController::ofSceneOrThrow().cameraRig(), &freeRide.Camera_SwitcherScript);
  EXPECT_EQ(&RunController::ofSceneOrThrow().rayCastProbes(), &freeRide.BikeRaycast);
  EXPECT_FALSE(freeRide.rideLevel().has_value());
  EXPECT_EQ(freeRide.finishTarget().get(), freeRide.NextPickupTarget.get());
}

TEST_F(RunControllerTest, ABikeIndexBeyondTheRecordsIsAnErrorNamingThem) {
  create<FreeModeHandler>();
  // With records 0 and 1, this is the first index past the end.
  Constants::Current_Bike = 2;
  // The message matters as well as the type, hence a catch in place of EXPECT_THROW. An exception
  // of another type passes the handler and fails the test.
  try {
    RunController::riddenBikeOfScene();
    FAIL() << "no error for bike 2 of 2 records";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("Player_Bikes_OBJ[2]"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace dg
