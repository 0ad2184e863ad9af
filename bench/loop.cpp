// One frame of the engine loop with many behaviours, each with every-frame and physics-step
// work and a running routine. The work itself is a counter, so the figure is the loop's own
// cost: per frame, divided by the behaviour count, it is the overhead per behaviour.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Scene.h"

namespace {

class Busy : public dg::Behaviour {
 public:
  int work = 0;
  void start() override { startRoutine(loop()); }
  void update() override { ++work; }
  void fixedUpdate() override { ++work; }
  void lateUpdate() override { ++work; }
  dg::Routine loop() {
    for (;;) {
      co_await dg::nextFrame();
      ++work;
    }
  }
};

void BM_FrameWithBehaviours(benchmark::State& state) {
  dg::Engine engine;
  const int count = static_cast<int>(state.range(0));
  dg::Scene& scene = engine.scenes().activeScene();
  for (int i = 0; i < count; ++i) scene.createObject("B").addComponent<Busy>();
  dg::HeadlessDriver driver(engine, 0.02f);  // one physics step per frame
  driver.step(2);
  for (auto _ : state) driver.step();
  // Seconds per behaviour-frame, shown in the benchmark's time unit.
  state.counters["per_behaviour"] =
      benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
