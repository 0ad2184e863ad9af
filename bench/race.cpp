// The headless race: race level 14 (track 2, three laps, nine computer riders) from GO to the
// last rider's finish, with the engine, physics, navigation and every behaviour of the level
// scene running at the game's fixed 50 frames per second. Building the scene and the
// countdown before GO are not timed. Reported:
//   sim_per_wall  simulated race seconds per wall-clock second (the goal is 500 or more);
//   race_s        simulated seconds from GO to the last finish;
//   peak_MB       the process's peak resident memory (the goal is under 200 MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/BootScene.h"
#include "content/SceneRegistry.h"
#include "content/data/DataDirectory.h"
#include "launch/HeadlessRide.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "state/Constants.h"

namespace {

constexpr int kRaceLevel = 14;

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_HeadlessRace(benchmark::State& state) {
  dg::DataDirectory::setBuiltInDefault(std::filesystem::path(__FILE__).parent_path() / "../data");
  double raceSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    dg::Constants::restoreStartValues();
    auto engine = std::make_unique<dg::Engine>(dg::EngineConfig{1, true});
    dg::registerGameScenes(engine->scenes());
    engine->scenes().loadScene(std::string(dg::kBootSceneName));
    dg::HeadlessDriver(*engine).step(2);
    dg::HeadlessRide ride(*engine);
    if (!ride.load(2, kRaceLevel) || !ride.runToGo()) {
      state.SkipWithError("the race level did not start");
      break;
    }
    state.ResumeTiming();
    const dg::RideReport report = ride.run();
    state.PauseTiming();
    if (report.ended != "ai-finished") {
      state.SkipWithError(("the race ended with " + report.ended).c_str());
      break;
    }
    raceSeconds += report.raceSeconds;
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["sim_per_wall"] = benchmark::Counter(raceSeconds, benchmark::Counter::kIsRate);
  state.counters["race_s"] = raceSeconds / static_cast<double>(state.iterations());
  state.counters["peak_MB"] = peakMegabytes();
}

}  // namespace

BENCHMARK(BM_HeadlessRace)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

BENCHMARK_MAIN();
