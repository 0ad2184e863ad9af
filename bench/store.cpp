// The profile store on a real file in /tmp: reads the game makes every frame, bursts of
// writes committed frame by frame, and opening a profile of realistic size.
//
//   build/bench/bench_store
//
// Read figures are per batch of 10,000 reads (items_per_second gives reads per second).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/ProfileStore.h"

namespace {

constexpr int kReadsPerBatch = 10000;
constexpr int kWritesPerBatch = 10000;
constexpr int kWritesPerFrame = 10;

// A folder under /tmp for one benchmark, removed afterwards.
class BenchDir {
 public:
  BenchDir() {
    char pattern[] = "/tmp/dg-store-bench-XXXXXX";
    path_ = mkdtemp(pattern) ? pattern : "";
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// About 320 keys shaped like the game's: per bike, rider, mode and level.
std::vector<std::string> profileIntKeys() {
  std::vector<std::string> keys = {"Player_Cash",
                                   "Player_Gem",
                                   "FirstDay",
                                   "CurrentBikeSelected",
                                   "CurrentRiderSelected",
                                   "MultiPlayerLevel",
                                   "SelectedMode",
                                   "UINumber",
                                   "TimeEnd"};
  for (int b = 0; b < 5; ++b) {
    const std::string bike = "Bike" + std::to_string(b);
    keys.push_back(bike + "Unlocked");
    for (const char* kind : {"Engine", "Brakes", "Suspension", "Tyre"}) {
      keys.push_back(bike + kind + "Upgrade");
    }
    for (int i = 0; i < 10; ++i) {
      keys.push_back(bike + "TextureUnlocked" + std::to_string(i));
      keys.push_back(bike + "Tire" + std::to_string(i));
    }
    keys.push_back(bike + "CurrentTexture");
    keys.push_back(bike + "CurrentTire");
  }
  for (int r = 0; r < 2; ++r) {
    const std::string rider = "Rider" + std::to_string(r);
    for (int i = 0; i < 10; ++i) {
      keys.push_back(rider + "Suit" + std::to_string(i));
      keys.push_back(rider + "Helmet" + std::to_string(i));
    }
  }
  for (int m = 1; m <= 5; ++m) {
    keys.push_back("Mode" + std::to_string(m) + "Unlocked");
    keys.push_back("Mode" + std::to_string(m) + "LevelsUnlocked");
    for (int level = 1; level <= 20; ++level) {
      keys.push_back("Mode" + std::to_string(m) + "Level" + std::to_string(level) + "Stars");
    }
  }
  return keys;
}

std::unique_ptr<dg::KeyValueStore> openFilledProfile(const std::string& dir,
                                                     const std::vector<std::string>& keys) {
  dg::Log log;
  log.setEnabled(false);
  auto store = dg::openProfileStore(dir, log);
  for (size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], static_cast<int32_t>(i));
  store->setString("Player_Name", "Rider One");
  store->setFloat("Music_Value", 0.8f);
  store->setFloat("Sound_Value", 0.6f);
  std::string error;
  store->commit(error);
  return store;
}

void BM_ProfileReads(benchmark::State& state) {
  BenchDir dir;
  const std::vector<std::string> keys = profileIntKeys();
  const auto store = openFilledProfile(dir.path(), keys);
  for (auto _ : state) {
    int64_t sum = 0;
    for (int i = 0; i < kReadsPerBatch; ++i) sum += store->getInt(keys[i % keys.size()]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kReadsPerBatch);
  state.counters["keys"] = static_cast<double>(store->size());
}
BENCHMARK(BM_ProfileReads);

// The game builds most keys by concatenation at the call ("Bike" + b + "Tire" + t).
void BM_ProfileReadsBuildingTheKey(benchmark::State& state) {
  BenchDir dir;
  const auto store = openFilledProfile(dir.path(), profileIntKeys());
  for (auto _ : state) {
    int64_t sum = 0;
    for (int i = 0; i < kReadsPerBatch; ++i) {
      sum += store->getInt("Bike" + std::to_string(i % 5) + "Tire" + std::to_string(i % 10));
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kReadsPerBatch);
}
BENCHMARK(BM_ProfileReadsBuildingTheKey);

// 10,000 writes, 10 per simulated frame, each frame committed to the file as the engine does.
void BM_ProfileWritesWithFrameCommits(benchmark::State& state) {
  BenchDir dir;
  const std::vector<std::string> keys = profileIntKeys();
  const auto store = openFilledProfile(dir.path(), keys);
  int32_t value = 0;
  std::string error;
  for (auto _ : state) {
    for (int write = 0; write < kWritesPerBatch; ++write) {
      store->setInt(keys[write % keys.size()], ++value);
      if ((write + 1) % kWritesPerFrame == 0 && !store->commit(error)) {
        state.SkipWithError(error.c_str());
        return;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerBatch);
  state.counters["commits"] = benchmark::Counter(
      static_cast<double>(state.iterations() * kWritesPerBatch / kWritesPerFrame),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ProfileWritesWithFrameCommits)->UseRealTime()->Unit(benchmark::kMillisecond);

// Opening the profile at start: integrity check and reading every value.
void BM_OpenProfile(benchmark::State& state) {
  BenchDir dir;
  openFilledProfile(dir.path(), profileIntKeys());
  dg::Log log;
  log.setEnabled(false);
  for (auto _ : state) benchmark::DoNotOptimize(dg::openProfileStore(dir.path(), log));
}
BENCHMARK(BM_OpenProfile)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
