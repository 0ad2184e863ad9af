// The headless race with the player riding, from GO to the player's finish, the player's bike
// in the autopilot's hands, with the engine, physics, navigation and every behaviour of the
// scene running at the game's fixed 50 frames per second. Building the scene and the countdown
// before GO are not timed. Two races:
//   HeadlessRaceWithAutopilot     race level 14 (track 2, three laps, nine computer riders);
//   HeadlessPvpRaceWithAutopilot  PVP level 10 (track 1, three laps, one opponent).
// Reported:
//   sim_per_wall  simulated race seconds per wall-clock second (the goal is 300 or more);
//   race_s        simulated seconds from GO to the player's finish;
//   place         the player's place.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchRace.h"

namespace {

constexpr int kRaceLevel = 14;
constexpr int kPvpLevel = 10;

void raceWithAutopilot(benchmark::State& state, int mode, int level) {
  double raceSeconds = 0.0;
  int place = 0;
  for (auto _ : state) {
    state.PauseTiming();
    dg::bench::BenchRace race;
    if (const std::string error = race.start(level, true, mode); !error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.ResumeTiming();
    const dg::RideReport report = race.run();
    state.PauseTiming();
    if (report.ended != dg::RideEnd::PlayerFinished) {
      state.SkipWithError(
          ("the race ended with " + std::string(rideEndText(report.ended))).c_str());
      break;
    }
    raceSeconds += report.raceSeconds;
    place = report.playerPlace.value_or(0);
    race.end();
    state.ResumeTiming();
  }
  state.counters["sim_per_wall"] = benchmark::Counter(raceSeconds, benchmark::Counter::kIsRate);
  state.counters["race_s"] = raceSeconds / static_cast<double>(state.iterations());
  state.counters["place"] = place;
}

void BM_HeadlessRaceWithAutopilot(benchmark::State& state) {
  raceWithAutopilot(state, dg::ModeNumber::Race, kRaceLevel);
}

void BM_HeadlessPvpRaceWithAutopilot(benchmark::State& state) {
  raceWithAutopilot(state, dg::ModeNumber::PVP, kPvpLevel);
}

}  // namespace

BENCHMARK(BM_HeadlessRaceWithAutopilot)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_HeadlessPvpRaceWithAutopilot)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

BENCHMARK_MAIN();
