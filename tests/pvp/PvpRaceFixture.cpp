/*
 * Starts the game headless and brings a PVP race to the state a test needs, then hands out the
 * live race objects. SetUp comes first, then startRace, then run and finishIn as the test
 * requires. Tests may also call TearDown and SetUp between cases for a new game; the state member,
 * and with it the profile folder's owner, stays the same then.
 */
#include "pvp/PvpRaceFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "content/data/DataDirectory.h"
#include "launch/CommandLine.h"
#include "launch/HeadlessGame.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/physics/Collider.h"
#include "pvp/AIMultiplayerHandler.h"
#include "pvp/PVPModeCompleter.h"
#include "pvp/PositionManager.h"
#include "riding/BikeControl.h"
#include "riding/BikePosManager.h"
#include "state/PlayerPrefsManager_Script.h"

namespace dg::testing {

void PvpRaceFixture::SetUp() {
  DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../../data");
  LaunchOptions options;
  options.headless = true;
  options.profileDir = state.profileDir().string();
  engine_ = startHeadlessGame(options);
  ASSERT_TRUE(engine_);
  ride_ = std::make_unique<HeadlessRide>(*engine_);
}

void PvpRaceFixture::TearDown() {
  // The ride was built on the engine, so it has to go first.
  ride_.reset();
  engine_.reset();
}

void PvpRaceFixture::startRace(int level) {
  // 5 is the PVP mode. Levels count from 1 here but from 0 in the game's index, so level 4 is
  // index 3.
  ASSERT_TRUE(ride_->load(5, level));
  ASSERT_TRUE(ride_->runToGo());
}

// Counted in frames, so it also steps a paused game.
void PvpRaceFixture::run(float seconds) {
  constexpr float kFrame = 1.0f / 50.0f;
  // Rounded up to whole frames: 0.03 s runs two.
  HeadlessDriver(*engine_, kFrame).step(static_cast<int>(std::ceil(seconds / kFrame)));
}

// As the finish sees it: on the last lap, placed by the standings' last frame.
void PvpRaceFixture::finishIn(int place) {
  tracker().CanComplete = true;
  // No frame may run between this and the trigger below, or the standings would work out the place
  // anew.
  tracker().Current_Pos = place;
  PVPModeCompleter* finish = engine_->scenes().activeScene().findObjectOfType<PVPModeCompleter>();
  ASSERT_NE(finish, nullptr);
  Collider* body = nullptr;
  for (Collider* c : bike().object().getComponentsInChildren<Collider>()) {
    if (c->compareTag("Player")) body = c;
  }
  ASSERT_NE(body, nullptr) << "the bike has a collider tagged Player";
  finish->onTriggerEnter(*body);
}

// Like the accessors below, fetches its object on each call, so it stays right after a restart; it
// needs a loaded race scene.
AIMultiplayerHandler& PvpRaceFixture::race() {
  return *AIMultiplayerHandler::Instance;
}

PositionManager& PvpRaceFixture::standings() {
  return *PositionManager::Instance;
}

BikePosManager& PvpRaceFixture::tracker() {
  return *standings().BikePosManager_PlayerREFs;
}

BikeControl& PvpRaceFixture::bike() {
  return *race()
              .Player_Bikes_OBJ[static_cast<size_t>(race().Player_Bike_Index)]
              .BikeControllerScript_REF;
}

PlayerPrefsManager_Script& PvpRaceFixture::profile() {
  return *PlayerPrefsManager_Script::_Instance;
}

}  // namespace dg::testing
