// The headless free ride: five minutes of level time on the open map (the introduction
// skipped at its skip button, two ad breaks with their real-time countdowns pressed through
// at once) with the autopilot riding from pickup to pickup, the engine, physics and every
// behaviour of the free-ride scene running at the game's fixed 50 frames per second.
// Building the scene is not timed. Reported:
//   sim_per_wall  simulated seconds per wall-clock second (the goal is 500 or more);
//   pickups       pickups taken per ride;
//   layouts       layouts taken whole per ride.
//
//   build/bench/bench_free_ride
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/BootScene.h"
#include "content/SceneRegistry.h"
#include "content/data/DataDirectory.h"
#include "launch/HeadlessFreeRide.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "riding/autopilot/AutopilotRide.h"
#include "state/Constants.h"
#include "state/RunController.h"

namespace {

constexpr float kRideSeconds = 300.0f;

void BM_HeadlessFreeRideWithAutopilot(benchmark::State& state) {
  double simulated = 0.0;
  int pickups = 0, layouts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    dg::DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../data");
    dg::Constants::restoreStartValues();
    auto engine = std::make_unique<dg::Engine>(dg::EngineConfig{1, true});
    dg::registerGameScenes(engine->scenes());
    engine->scenes().loadScene(std::string(dg::kBootSceneName));
    dg::HeadlessDriver(*engine).step(2);
    auto ride = std::make_unique<dg::HeadlessFreeRide>(*engine);
    if (!ride->load()) {
      state.SkipWithError("the free-ride scene did not load");
      break;
    }
    dg::AutopilotRide::ride(engine->scenes().activeScene(), dg::RunController::ofSceneOrThrow());
    state.ResumeTiming();
    const dg::FreeRideReport report = ride->run(kRideSeconds);
    state.PauseTiming();
    if (!report.setUp) {
      state.SkipWithError("the free ride was not set up");
      break;
    }
    simulated += report.simulatedSeconds;
    pickups = report.pickups;
    layouts = report.layoutsCompleted;
    ride.reset();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["sim_per_wall"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["pickups"] = pickups;
  state.counters["layouts"] = layouts;
}

}  // namespace

BENCHMARK(BM_HeadlessFreeRideWithAutopilot)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

BENCHMARK_MAIN();
