// Analytics events from the frame loop: the game's entry point (AnalyticsInitialization's
// LogEvent) into the JSON-lines service, whose thread writes them to a file in /tmp.
//
//   build/bench/bench_analytics
//
// BM_LogEvent is the time one event takes the frame loop, with the engine log off (as the
// game's LowMemory switches it off) and with its echo of every name going to standard error
// (run with 2>/dev/null). BM_WriterKeepsUp logs a second's worth of events at 10,000 a
// second and waits until the thread has written them all: a time under one second per
// iteration means the writer keeps up.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/PlatformServices.h"
#include "services/AnalyticsInitialization.h"

namespace {

constexpr int kEventsPerSecond = 10000;

// An engine whose analytics write to a file of their own, started and ready.
class AnalyticsBench {
 public:
  explicit AnalyticsBench(bool logOn) {
    char pattern[] = "/tmp/dg-analytics-bench-XXXXXX";
    dir_ = mkdtemp(pattern) ? pattern : "/tmp";
    auto service =
        std::make_unique<dg::JsonLinesAnalytics>(engine_.mainThread(), dir_ + "/analytics.jsonl");
    analytics_ = service.get();
    engine_.services().setAnalytics(std::move(service));
    engine_.log().setEnabled(logOn);
    entry_ = &engine_.scenes()
                  .activeScene()
                  .createObject("Analytics")
                  .addComponent<dg::AnalyticsInitialization>();
    engine_.frame(0.02f);  // the dependency check's answer
  }
  ~AnalyticsBench() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  dg::AnalyticsInitialization& entry() { return *entry_; }
  dg::JsonLinesAnalytics& analytics() { return *analytics_; }

 private:
  dg::Engine engine_;
  std::string dir_;
  dg::JsonLinesAnalytics* analytics_ = nullptr;
  dg::AnalyticsInitialization* entry_ = nullptr;
};

void BM_LogEvent(benchmark::State& state) {
  AnalyticsBench bench(state.range(0) != 0);
  const std::string name = "RaceModeLevel_12_With_UI_1_FinishLine";
  for (auto _ : state) bench.entry().LogEvent(name);
  state.SetItemsProcessed(state.iterations());
  bench.analytics().flush();  // after the timed loop: the writer's share is not the frame's
}
BENCHMARK(BM_LogEvent)->ArgName("echo")->Arg(0)->Arg(1);

void BM_WriterKeepsUp(benchmark::State& state) {
  AnalyticsBench bench(false);
  const std::string name = "FreeMode_Gem_Acquired_With_UI_1";
  for (auto _ : state) {
    for (int i = 0; i < kEventsPerSecond; ++i) bench.entry().LogEvent(name);
    bench.analytics().flush();
  }
  state.SetItemsProcessed(state.iterations() * kEventsPerSecond);
}
BENCHMARK(BM_WriterKeepsUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
