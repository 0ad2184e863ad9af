#pragma once
// A level ride of the game's own level scene, as the headless ride runs it: a fresh engine
// and profile, the level scene of a mode and level loaded, optionally the autopilot on the
// player's bike, stepped until GO.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "launch/HeadlessRide.h"
#include "support/FreshRideState.h"

namespace dg {
class AutopilotRide;
class Engine;
}  // namespace dg

namespace dg::testing {

class LevelRideFixture : public ::testing::Test {
 protected:
  LevelRideFixture();
  ~LevelRideFixture() override;

  // Loads the level and rides to GO; false when it did not start.
  bool startRide(int mode, int level, bool autopilot);
  void stepFrames(int frames);
  Engine& engine() { return *engine_; }
  HeadlessRide& ride() { return *ride_; }
  AutopilotRide* pilot() { return pilot_; }

 private:
  FreshRideState state_;  // declared first: it outlives the engine
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<HeadlessRide> ride_;
  AutopilotRide* pilot_ = nullptr;
};

}  // namespace dg::testing
