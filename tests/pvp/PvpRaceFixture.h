#pragma once
// The PVP race scene of the game's data, loaded headless on a fresh profile and run to GO:
// the race controller, the standings, the player's bike and the opponent as the game sets
// them up.

#include <gtest/gtest.h>

#include <memory>

#include "launch/HeadlessRide.h"
#include "support/FreshRideState.h"

namespace dg {

class AIMultiplayerHandler;
class BikeControl;
class BikePosManager;
class Engine;
class PlayerPrefsManager_Script;
class PositionManager;

namespace testing {

class PvpRaceFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads PVP level `level` (from 1) and runs it to GO.
  void startRace(int level);
  // Steps the scene for that many seconds of frames (at full speed).
  void run(float seconds);
  // The player's bike rides into the finish of its last lap in `place`.
  void finishIn(int place);

  AIMultiplayerHandler& race();
  PositionManager& standings();
  BikePosManager& tracker();
  BikeControl& bike();
  PlayerPrefsManager_Script& profile();
  Engine& engine() { return *engine_; }

  FreshRideState state;  // declared first: it outlives the game
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<HeadlessRide> ride_;
};

}  // namespace testing
}  // namespace dg
