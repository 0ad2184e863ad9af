// The headless race: race level 14 (track 2, three laps, nine computer riders) from GO to the
// last rider's finish, with the engine, physics, navigation and every behaviour of the level
// scene running at the game's fixed 50 frames per second. Building the scene and the
// countdown before GO are not timed. Reported:
//   sim_per_wall  simulated race seconds per wall-clock second (the goal is 500 or more);
//   race_s        simulated seconds from GO to the last finish;
//   peak_MB       the process's peak resident memory (the goal is under 200 MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "BenchRace.h"

namespace {

constexpr int kRaceLevel = 14;

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_HeadlessRace(benchmark::State& state) {
  double raceSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    dg::bench::BenchRace race;
    if (const std::string error = race.start(kRaceLevel, false); !error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.ResumeTiming();
    const dg::RideReport report = race.run();
    state.PauseTiming();
    if (report.ended != dg::RideEnd::AiFinished) {
      state.SkipWithError(
          ("the race ended with " + std::string(rideEndText(report.ended))).c_str());
      break;
    }
    raceSeconds += report.raceSeconds;
    race.end();
    state.ResumeTiming();
  }
  state.counters["sim_per_wall"] = benchmark::Counter(raceSeconds, benchmark::Counter::kIsRate);
  state.counters["race_s"] = raceSeconds / static_cast<double>(state.iterations());
  state.counters["peak_MB"] = peakMegabytes();
}

}  // namespace

BENCHMARK(BM_HeadlessRace)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

BENCHMARK_MAIN();
