/*
 * Rides whole levels with the autopilot and checks that the player finishes without outside help.
 * Each case boots a fresh engine on a fresh profile, loads a mode and level, puts the pilot on the
 * bike and then runs the ride to its end. The report tells how it ended, and the pilot's recorder
 * gives top speed, crashes and respawns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "content/BootScene.h"
#include "content/SceneRegistry.h"
#include "content/data/DataDirectory.h"
#include "launch/HeadlessRide.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Scene.h"
#include "platform/store/ProfileStore.h"
#include "riding/autopilot/AutopilotRide.h"
#include "riding/autopilot/RideRecorder.h"
#include "state/RunController.h"
#include "support/FreshRideState.h"

namespace dg {
namespace {

// Whole rides of the level scene with the player's bike in the autopilot's hands: a race
// with computer riders and a stunt course, from the scene's opening to the player's finish.
class AutopilotLevelRideTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  // As a fixture member it outlives the engine, a local of the test body that uses its profile
  // folder.
  testing::FreshRideState state_;
};

TEST_P(AutopilotLevelRideTest, FinishesTheLevelWithoutHelp) {
  const auto [mode, level] = GetParam();
  Engine engine({1, true});
  engine.setStore(openProfileStore(state_.profileDir().string(), engine.log()));
  registerGameScenes(engine.scenes());
  ASSERT_TRUE(engine.scenes().loadScene(std::string(kBootSceneName)));
  HeadlessDriver(engine).step(10);
  HeadlessRide ride(engine);
  ASSERT_TRUE(ride.load(mode, level));
  // The pilot needs the loaded scene and its run controller, so it is attached after load() and
  // before run().
  AutopilotRide& pilot =
      AutopilotRide::ride(engine.scenes().activeScene(), RunController::ofSceneOrThrow());
  ride.playerRides = true;
  const RideReport report = ride.run();
  ASSERT_TRUE(pilot.engaged());
  EXPECT_EQ(report.ended, RideEnd::PlayerFinished);
  EXPECT_TRUE(report.playerFinished);
  ASSERT_TRUE(report.playerPlace.has_value());
  EXPECT_GE(*report.playerPlace, 1);
  EXPECT_GT(pilot.recorder->maxSpeed, 30.0f);
  EXPECT_EQ(pilot.recorder->crashes, pilot.recorder->respawns)
      << "every fall ended back on the bike";
}

INSTANTIATE_TEST_SUITE_P(Levels, AutopilotLevelRideTest,
                         ::testing::Values(std::pair{2, 1}, std::pair{4, 1}), [](const auto& info) {
                           // Gives test names such as Race1 for {2, 1} and Stunt1 for {4, 1}.
                           return std::string(info.param.first == 2 ? "Race" : "Stunt") +
                                  std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace dg
