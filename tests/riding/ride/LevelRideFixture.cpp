/*
 * Boots an engine on a fresh profile, loads a level through the headless ride and steps it past GO
 * for the tests built on it. startRide() must succeed before the other accessors are used, since
 * it creates what they return.
 */
#include "LevelRideFixture.h"

#include <algorithm>
#include <string>

#include "content/BootScene.h"
#include "content/SceneRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Scene.h"
#include "platform/store/ProfileStore.h"
#include "riding/autopilot/AutopilotRide.h"
#include "state/RunController.h"

namespace dg::testing {

LevelRideFixture::LevelRideFixture() = default;

// The ride was built on the engine, so it is destroyed first.
LevelRideFixture::~LevelRideFixture() {
  ride_.reset();
  engine_.reset();
}

bool LevelRideFixture::startRide(int mode, int level, bool autopilot) {
  engine_ = std::make_unique<Engine>(EngineConfig{1, true});
  engine_->setStore(openProfileStore(state_.profileDir().string(), engine_->log()));
  registerGameScenes(engine_->scenes());
  if (!engine_->scenes().loadScene(std::string(kBootSceneName))) return false;
  HeadlessDriver(*engine_).step(10);
  ride_ = std::make_unique<HeadlessRide>(*engine_);
  if (!ride_->load(mode, level)) return false;
  // Attached once the level has loaded and before the ride starts; without it pilot() stays null.
  if (autopilot) {
    pilot_ = &AutopilotRide::ride(engine_->scenes().activeScene(), RunController::ofSceneOrThrow());
    ride_->playerRides = true;
  }
  if (!ride_->runToGo()) return false;
  stepFrames(100);  // the set-up has run in every mode (stunt rides start before it)
  return true;
}

void LevelRideFixture::stepFrames(int frames) {
  HeadlessDriver(*engine_).step(frames);
}

}  // namespace dg::testing
