#pragma once
// One race of the game for the race benchmarks: a fresh engine with its seed started on the
// boot scene and the game data of this checkout, a returning player's profile (the first day is
// over, so the track's own introduction plays before the count), a level of a mode (race 2 by
// default, knockout 3, PVP 5) loaded and, when the player rides, the autopilot on the player's
// bike; then run to GO. Benchmarks time only run().

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "content/BootScene.h"
#include "content/SceneRegistry.h"
#include "content/data/DataDirectory.h"
#include "launch/HeadlessRide.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Scene.h"
#include "riding/autopilot/AutopilotRide.h"
#include "state/Constants.h"
#include "state/PlayerPrefsManager_Script.h"
#include "state/RunController.h"

namespace dg::bench {

class BenchRace {
 public:
  // Empty when the race stands at GO; otherwise what went wrong.
  std::string start(int level, bool playerRides, int mode = ModeNumber::Race, uint32_t seed = 1) {
    DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../data");
    Constants::restoreStartValues();
    engine_ = std::make_unique<Engine>(EngineConfig{seed, true});
    registerGameScenes(engine_->scenes());
    engine_->scenes().loadScene(std::string(kBootSceneName));
    HeadlessDriver(*engine_).step(2);
    PlayerPrefsManager_Script::_Instance->SetFirstDayGame();
    ride_ = std::make_unique<HeadlessRide>(*engine_);
    ride_->playerRides = playerRides;
    if (!ride_->load(mode, level)) return "the race level did not load";
    if (playerRides)
      pilot_ =
          &AutopilotRide::ride(engine_->scenes().activeScene(), RunController::ofSceneOrThrow());
    if (!ride_->runToGo()) return "the race did not start";
    return {};
  }

  RideReport run() { return ride_->run(); }
  // The autopilot riding the player's bike, when the player rides.
  const AutopilotRide* pilot() const { return pilot_.get(); }

  // The ride goes before the engine it runs on.
  void end() {
    pilot_ = nullptr;
    ride_.reset();
    engine_.reset();
  }

 private:
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<HeadlessRide> ride_;
  Ref<AutopilotRide> pilot_;
};

}  // namespace dg::bench
